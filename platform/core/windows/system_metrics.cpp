// System metrics and the fixed system colours.
#include "win16/system.h"

#include <iterator>

#include "core/host.h"

namespace {

constexpr int kMenuRowHeight = 20;
constexpr int kCaptionHeight = 20;
constexpr int kBorder = 1;

constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNavy = RGB(0, 0, 128);

// Indexed by COLOR_SCROLLBAR ... COLOR_BTNHIGHLIGHT.
constexpr COLORREF kSystemColours[] = {
    kLightGrey,        // scroll bar
    RGB(0, 128, 128),  // desktop
    kNavy,             // active caption
    kGrey,             // inactive caption
    kLightGrey,        // menu
    kWhite,            // window
    kBlack,            // window frame
    kBlack,            // menu text
    kBlack,            // window text
    kWhite,            // caption text
    kLightGrey,        // active border
    kLightGrey,        // inactive border
    kGrey,             // application workspace
    kNavy,             // highlight
    kWhite,            // highlight text
    kLightGrey,        // button face
    kGrey,             // button shadow
    kGrey,             // grey text
    kBlack,            // button text
    kLightGrey,        // inactive caption text
    kWhite,            // button highlight
};

}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return platform::CurrentHost().Screen().width;
    case SM_CYSCREEN: return platform::CurrentHost().Screen().height;
    case SM_CYMENU: return kMenuRowHeight;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorder;
    default: return 0;
  }
}

COLORREF GetSysColor(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kSystemColours))) return kBlack;
  return kSystemColours[index];
}
