// The seven help dialogs as templates, under the dialog ids of
// resource_ids.h: the about box, the key assignments, the explanations of
// biorhythms, of the compatibility rate and of each rhythm. All texts are
// Shift-JIS.
#pragma once

#include "resources/resource_ids.h"
#include "win16.h"

namespace kavo {

struct NumberedDialogTemplate {
  WORD id;
  const DialogTemplate* dialogTemplate;
};
inline constexpr int kDialogTemplateCount = 7;
extern const NumberedDialogTemplate kDialogTemplates[kDialogTemplateCount];

void RegisterDialogTemplates();

}  // namespace kavo
