// Start-up as the screen sees it. Runs programs alternately, many times,
// on the X server of $DISPLAY and times each from outside: from the fork to
// the moment the server reports its top-level window viewable, and to the
// last DAMAGE of its first complete picture (the last damage before the
// window stays unchanged for a quiet spell). The program is then ended;
// its peak resident memory comes from wait4. Prints medians and the middle
// half of each, and the ratios of the first program to each of the others.
// With KAVO_BENCH_TRACE set, every damage is printed as it arrives.
//   measure RUNS NAME PROGRAM [ARG...] -- NAME PROGRAM [ARG...] [-- ...]
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// A drawing pause longer than this ends the watch. The spell itself is not part of the result,
// which holds the time of the last damage.
constexpr auto kQuietSpell = std::chrono::milliseconds(400);
// Counted from the fork and tested on every pass, so it also stops a window that never ceases to
// draw.
constexpr auto kGiveUp = std::chrono::seconds(10);

struct Program {
  std::string name;
  std::vector<char*> argv;
};

// A lastPixels of 0 means that no damage has been seen, which Watch treats as a failure.
struct Sample {
  double viewable = 0;  // ms from the fork
  double lastPixels = 0;
  double peakMegabytes = 0;
};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One connection serves all runs, while what belongs to a single run lives in Watch's local
// variables. Copying is ruled out because the destructor closes the connection.
class XWatch {
 public:
  XWatch() : connection_(xcb_connect(nullptr, nullptr)) {
    // xcb_connect returns a connection object even when it fails, so the error has to be asked
    // for.
    if (xcb_connection_has_error(connection_)) Fail("cannot open the display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present) Fail("the X server has no DAMAGE extension");
    // The server assigns extension event numbers when it starts, so this one can't be a constant.
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE expects the client to state its version before any other request of the extension.
    // The reply is awaited but its content is not used.
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    // Atom waits for its reply, and the server handles requests in order, so the root's event mask
    // is in force before the first program is forked.
    pidAtom_ = Atom("_NET_WM_PID");
    xcb_flush(connection_);
  }
  ~XWatch() { xcb_disconnect(connection_); }
  XWatch(const XWatch&) = delete;
  XWatch& operator=(const XWatch&) = delete;

  // Watches every new child of the root until one of `pid`'s becomes
  // viewable, then that window's damage until the quiet spell.
  Sample Watch(const std::string& name, pid_t pid, Clock::time_point start) {
    Sample sample;
    // Holds new windows of any client, not just the measured program; the process id is checked
    // only when one becomes visible.
    std::set<xcb_window_t> candidates;
    xcb_window_t shown = 0;
    Clock::time_point last = start;
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    for (;;) {
      Clock::time_point now = Clock::now();
      if (now - start > kGiveUp) Fail("no picture within 10 s");
      if (shown && now - last > kQuietSpell) break;
      // With the last damage 150 ms ago this waits 251 ms: the extra millisecond makes up for the
      // cut-off fraction, so the loop doesn't wake just short of the limit and spin. Before a
      // window is shown, 100 ms keeps the give-up test running.
      int wait = shown ? static_cast<int>(Milliseconds(kQuietSpell - (now - last))) + 1 : 100;
      poll(&fd, 1, wait);
      // The queue must be emptied before the next poll: events that xcb read while PidOf waited
      // for a reply are already off the socket and would not wake it.
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // xcb hands over events allocated with malloc; the owner frees them on the continue paths
        // too.
        std::unique_ptr<xcb_generic_event_t, decltype(&free)> owned(event, &free);
        Clock::time_point at = Clock::now();
        // The top bit only marks events sent by another client, so it is masked off before
        // comparing.
        uint8_t type = event->response_type & 0x7F;
        if (type == XCB_CREATE_NOTIFY) {
          auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
          uint32_t mask = XCB_EVENT_MASK_VISIBILITY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
          xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK, &mask);
          candidates.insert(created->window);
          // Sent at once because the server reports visibility only if it has the mask before the
          // window is mapped.
          xcb_flush(connection_);
        } else if (type == XCB_VISIBILITY_NOTIFY && !shown) {
          auto* visible = reinterpret_cast<xcb_visibility_notify_event_t*>(event);
          if (visible->state == XCB_VISIBILITY_FULLY_OBSCURED || !candidates.count(visible->window)) continue;
          // Asked now rather than at creation, since a client can set the property only after its
          // window exists. A program that doesn't set it is never recognised and runs into the
          // time limit.
          if (PidOf(visible->window) != pid) continue;
          shown = visible->window;
          sample.viewable = Milliseconds(at - start);
          // The quiet spell starts here, so a window that draws nothing for 400 ms leaves the loop
          // with lastPixels still 0.
          last = at;
          // Raw rectangles: one event per drawing, none merged away.
          xcb_damage_create(connection_, xcb_generate_id(connection_), shown, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
          xcb_flush(connection_);
        } else if (type == damageEvent_ && shown) {
          auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
          if (damaged->drawable != shown) continue;
          sample.lastPixels = Milliseconds(at - start);
          if (trace_)
            std::fprintf(stderr, "%s damage at %.1f ms: %dx%d at %d,%d\n", name.c_str(), sample.lastPixels,
                         damaged->area.width, damaged->area.height, damaged->area.x, damaged->area.y);
          last = at;
        }
      }
    }
    if (sample.lastPixels == 0) Fail("the window showed no pixels");
    return sample;
  }

 private:
  [[noreturn]] static void Fail(const char* why) {
    std::fprintf(stderr, "measure: %s\n", why);
    std::exit(1);
  }

  // The 0 asks the server to create the name if it is unknown, so the atom is valid even before
  // any client has used it.
  xcb_atom_t Atom(const char* name) {
    auto cookie = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookie, nullptr);
    xcb_atom_t atom = reply ? reply->atom : 0;
    free(reply);
    return atom;
  }

  // Reads one 32-bit item, hence the length of 4 bytes. A missing property or a failed reply gives
  // 0, which is no child's id.
  pid_t PidOf(xcb_window_t window) {
    auto cookie = xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_, cookie, nullptr);
    pid_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
      pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
    free(reply);
    return pid;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = 0;
  xcb_atom_t pidAtom_ = 0;
  uint8_t damageEvent_ = 0;
  bool trace_ = std::getenv("KAVO_BENCH_TRACE") != nullptr;
};

// The clock starts before the fork, so process creation and loading count. Watch must return
// before the signal is sent, and wait4 then reaps the child, so no two measured programs overlap.
Sample RunOnce(XWatch& watch, const Program& program) {
  Clock::time_point start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    // execv does not search PATH, so PROGRAM has to be a path.
    execv(program.argv[0], program.argv.data());
    // _exit leaves the parent's buffered output and exit handlers, copied by the fork, untouched
    // in the child.
    _exit(127);
  }
  Sample sample = watch.Watch(program.name, pid, start);
  kill(pid, SIGTERM);
  int status = 0;
  rusage usage{};
  // The status is not examined, since ending by SIGTERM is the expected outcome here.
  wait4(pid, &status, 0, &usage);
  sample.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return sample;
}

struct Spread {
  double low, median, high;  // the middle half and its median
};

// Picks existing values without interpolating: 10 values give indices 2, 5 and 7, and a single
// value serves as all three. The list must not be empty.
Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return {values[n / 4], values[n / 2], values[(3 * n - 1) / 4]};
}

// After each "--" the first word is the name and the rest the command line. The closing null that
// execv needs is added after the check for a missing program.
std::vector<Program> ParsePrograms(int argc, char** argv) {
  std::vector<Program> programs(1);
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      programs.emplace_back();
    } else if (programs.back().name.empty()) {
      programs.back().name = argv[i];
    } else {
      programs.back().argv.push_back(argv[i]);
    }
  }
  for (Program& program : programs) {
    if (program.argv.empty()) {
      std::fprintf(stderr, "measure: %s has no program\n", program.name.c_str());
      std::exit(2);
    }
    program.argv.push_back(nullptr);
  }
  return programs;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: measure RUNS NAME PROGRAM [ARG...] [-- NAME PROGRAM [ARG...]]...\n");
    return 2;
  }
  // Zero, a negative number or text that is no number becomes one run, so SpreadOf has at least
  // one value.
  int runs = std::max(std::atoi(argv[1]), 1);
  std::vector<Program> programs = ParsePrograms(argc, argv);
  XWatch watch;
  std::vector<std::vector<Sample>> samples(programs.size());
  // Each round runs every program once, so a slow change in the machine's load touches them all
  // alike.
  for (int run = 0; run < runs; ++run)
    for (size_t p = 0; p < programs.size(); ++p) samples[p].push_back(RunOnce(watch, programs[p]));
  std::vector<double> lastPixels, memory;
  std::printf("%-12s %26s %26s %24s\n", "median [middle half]", "viewable (ms)", "last pixels (ms)", "peak RSS (MB)");
  for (size_t p = 0; p < programs.size(); ++p) {
    std::vector<double> viewable, pixels, peak;
    for (const Sample& s : samples[p]) {
      viewable.push_back(s.viewable);
      pixels.push_back(s.lastPixels);
      peak.push_back(s.peakMegabytes);
    }
    Spread v = SpreadOf(viewable), l = SpreadOf(pixels), m = SpreadOf(peak);
    std::printf("%-20s %7.1f [%6.1f-%6.1f]    %7.1f [%6.1f-%6.1f]    %6.1f [%5.1f-%5.1f]\n", programs[p].name.c_str(),
                v.median, v.low, v.high, l.median, l.low, l.high, m.median, m.low, m.high);
    lastPixels.push_back(l.median);
    memory.push_back(m.median);
  }
  // Below 1 the first program is the better one: 90 ms against 120 ms prints 0.75x. A single
  // program prints no ratio.
  for (size_t p = 1; p < programs.size(); ++p)
    std::printf("%s / %s: last pixels %.2fx, peak RSS %.2fx\n", programs[0].name.c_str(), programs[p].name.c_str(),
                lastPixels[0] / lastPixels[p], memory[0] / memory[p]);
  return 0;
}
