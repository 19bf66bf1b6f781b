// The seven help dialogs as templates: the about box (102), the key
// assignments (504), the explanations of biorhythms (503), of the
// compatibility rate (505) and of each rhythm (506, 507, 508). All texts
// are Shift-JIS.
#pragma once

#include "win16.h"

namespace kavo {

inline constexpr WORD kAboutDialogId = 102;
inline constexpr WORD kBiorhythmDialogId = 503;
inline constexpr WORD kKeyAssignmentDialogId = 504;
inline constexpr WORD kCompatibilityDialogId = 505;
inline constexpr WORD kPhysicalDialogId = 506;
inline constexpr WORD kEmotionalDialogId = 507;
inline constexpr WORD kIntellectualDialogId = 508;

struct NumberedDialogTemplate {
  WORD id;
  const DialogTemplate* dialogTemplate;
};
inline constexpr int kDialogTemplateCount = 7;
extern const NumberedDialogTemplate kDialogTemplates[kDialogTemplateCount];

void RegisterDialogTemplates();

}  // namespace kavo
