// The least a month step can cost: a plain xcb window of KAVO's size at a
// scale factor that, at every key press, puts the five panels a month step
// changes (three charts and two date bars) from shared memory (MIT-SHM)
// and gives its caption the month's name, as KAVO's window does. Nothing
// is drawn: the panels' new pixels are copied into the shared memory from
// one of two ready-made pictures, the least a changed picture costs. It
// sets _NET_WM_PID, so that xdotool finds it as it finds KAVO.
//   month_step_floor [SCALE]
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Panel {
  int x, y, width, height;
};
// In KAVO's client area at scale 1.
constexpr Panel kPanels[] = {
    {128, 4, 490, 96}, {128, 130, 490, 96}, {128, 256, 490, 96}, {128, 105, 490, 20}, {128, 231, 490, 20}};
constexpr int kClientWidth = 624, kClientHeight = 384;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "month_step_floor: %s\n", what);
  std::exit(1);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  if (!reply) Fail("cannot intern an atom");
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

}  // namespace

int main(int argc, char** argv) {
  const int scale = argc > 1 ? std::atoi(argv[1]) : 1;
  if (scale < 1 || scale > 4) Fail("SCALE must be 1 to 4");
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) Fail("cannot open the display");
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
  if (!shm || !shm->present) Fail("the X server has no MIT-SHM");
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen->root_depth != 24) Fail("the screen is not of depth 24");

  // Two ready-made pictures of the largest panel, and one place in the
  // shared memory for each panel.
  const int width = 490 * scale, height = 96 * scale;
  std::vector<uint32_t> pictures[2] = {std::vector<uint32_t>(static_cast<size_t>(width * height), 0xFFFFFFu),
                                       std::vector<uint32_t>(static_cast<size_t>(width * height), 0xFFFF00u)};
  size_t offsets[std::size(kPanels)] = {}, bytes = 0;
  for (size_t i = 0; i < std::size(kPanels); ++i) {
    offsets[i] = bytes;
    bytes += static_cast<size_t>(kPanels[i].width * scale) * static_cast<size_t>(kPanels[i].height * scale) * 4;
  }
  const int segment = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment < 0) Fail("cannot make a shared memory segment");
  auto* shared = static_cast<uint8_t*>(shmat(segment, nullptr, 0));
  shmctl(segment, IPC_RMID, nullptr);
  const xcb_shm_seg_t shmSegment = xcb_generate_id(connection);
  xcb_shm_attach(connection, shmSegment, static_cast<uint32_t>(segment), 0);

  const xcb_window_t window = xcb_generate_id(connection);
  const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_EXPOSURE};
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0,
                    static_cast<uint16_t>(kClientWidth * scale), static_cast<uint16_t>(kClientHeight * scale), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  const auto pid = static_cast<uint32_t>(getpid());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32,
                      1, &pid);
  const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME"), utf8 = Atom(connection, "UTF8_STRING");
  const xcb_gcontext_t gc = xcb_generate_id(connection);
  xcb_create_gc(connection, gc, window, 0, nullptr);
  xcb_map_window(connection, window);
  xcb_flush(connection);

  const uint8_t completion = shm->first_event + XCB_SHM_COMPLETION;
  int month = 0, pending = 0;  // key presses not yet answered
  for (;;) {
    if (pending == 0) {
      xcb_generic_event_t* event = xcb_wait_for_event(connection);
      if (!event) break;
      pending += (event->response_type & 0x7F) == XCB_KEY_PRESS;
      std::free(event);
      continue;
    }
    --pending;
    ++month;
    const std::string caption =
        "month_step_floor " + std::to_string(2000 + month / 12) + "-" + std::to_string(1 + month % 12);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, netName, utf8, 8,
                        static_cast<uint32_t>(caption.size()), caption.data());
    const std::vector<uint32_t>& picture = pictures[month % 2];
    for (size_t i = 0; i < std::size(kPanels); ++i) {
      const int panelWidth = kPanels[i].width * scale, panelHeight = kPanels[i].height * scale;
      auto* target = reinterpret_cast<uint32_t*>(shared + offsets[i]);
      for (int y = 0; y < panelHeight; ++y)
        std::memcpy(target + static_cast<size_t>(y * panelWidth), picture.data() + static_cast<size_t>(y * width),
                    static_cast<size_t>(panelWidth) * 4);
      xcb_shm_put_image(connection, window, gc, static_cast<uint16_t>(panelWidth), static_cast<uint16_t>(panelHeight),
                        0, 0, static_cast<uint16_t>(panelWidth), static_cast<uint16_t>(panelHeight),
                        static_cast<int16_t>(kPanels[i].x * scale), static_cast<int16_t>(kPanels[i].y * scale), 24,
                        XCB_IMAGE_FORMAT_Z_PIXMAP, i + 1 == std::size(kPanels) ? 1 : 0, shmSegment,
                        static_cast<uint32_t>(offsets[i]));
    }
    xcb_flush(connection);
    // The segment is not written again before the server has read it.
    for (bool finished = false; !finished;) {
      xcb_generic_event_t* event = xcb_wait_for_event(connection);
      if (!event) return 0;
      const uint8_t type = event->response_type & 0x7F;
      finished = type == completion;
      pending += type == XCB_KEY_PRESS;
      std::free(event);
    }
  }
  return 0;
}
