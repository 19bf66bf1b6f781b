// The person lists: the master list holds every entry of the loaded data,
// and the three name lists (upper, middle, lower) are filled from it, all
// entries or those of one sex. A selection is read back from the text of
// the selected entry; there is no other store of persons.
#pragma once

#include <cstdint>

#include "state/person_selection.h"
#include "win16.h"

namespace kavo {

// Empties nameList and copies into it, in master order, the master entries
// that filter lets through: 1 males only, 2 females only, any other value
// everyone. Stops at the first entry nameList cannot take.
void FillNameList(HWND masterList, HWND nameList, uint8_t filter);

// The numbers of nameList's selected entry; all zero when none is selected.
PersonSelection ReadSelection(HWND nameList);

// Refills the application state's upper, middle and lower name lists from
// its master list (upper and lower with UpperLowerFilter, middle with
// MiddleFilter), sets their tab stops so that only the names show, selects
// entry 0, 1 and 2 of them and reads the three selections.
void RefillNameLists();

}  // namespace kavo
