/*
 * Runs a game session inside an ncurses screen. RunTerminal builds a log holder, then the screen,
 * then a frame object that the session calls back: it reads keys and mouse, lets the input rules
 * drive the pointer, then redraws. The window and layout stored by one draw are what the next
 * frame's input is tested against, so a click is matched with what was on screen. Teardown order
 * matters: the screen goes first, then the held log is written to stderr, then a caught exception
 * is rethrown. Fatal signals skip that unwinding and restore the terminal from file-level state
 * instead.
 */
#include "app/terminal_view.h"

#include <curses.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "app/session.h"
#include "platform/lang/log.h"
#include "platform/render/screen_capture.h"

namespace VekoApp {

namespace {

// What the fatal-signal path needs, kept where a handler may read it.
struct termios savedModes;
// Tells the fatal handler whether there is a screen to undo. It has this type because a handler
// may interrupt the code that writes it.
volatile std::sig_atomic_t screenUp = 0;
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};
// Slot i holds the earlier action of fatalSignals[i], so both arrays must keep the same length and
// order; RestoreHandlers relies on it.
struct sigaction previousFatal[sizeof fatalSignals / sizeof fatalSignals[0]];
struct sigaction previousHangUp;

// Async-signal-safe: button tracking off, cursor shown, main screen back, the tty modes as they
// were; then the signal runs its default course.
extern "C" void RestoreAndDie(int signal) {
    if (screenUp) {
        static const char reset[] = "\033[?1002l\033[?25h\033[?1049l\r\n";
        // Goes straight to the descriptor because stdio may be interrupted mid-update and is not
        // async-signal-safe. The - 1 leaves out the terminating NUL.
        ssize_t ignored = write(STDOUT_FILENO, reset, sizeof reset - 1);
        (void)ignored;
        tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
        screenUp = 0;
    }
    // The default action has to be back before the raise, or this handler would be entered again.
    // The signal is blocked while its own handler runs, so the raised one is delivered once this
    // function returns.
    std::signal(signal, SIG_DFL);
    raise(signal);
}

// Asks the session to quit instead of dying here, so RunTerminal unwinds normally and the screen's
// destructor does the restoring.
extern "C" void QuitOnHangUp(int) { Session::RequestQuitFromSignal(); }

// A steady clock, so changes to the system time cannot stretch or cut short key holds, messages or
// the frame-rate window.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Colour pairs by what a cell shows.
short PairOf(MapCell kind) {
    switch (kind) {
        case MapCell::Land: return 1;
        case MapCell::LockedLand: return 2;
        case MapCell::Rubbish: return 3;
        case MapCell::TakeOutBin:
        case MapCell::PushInBin: return 4;
        case MapCell::Pile: return 5;
        case MapCell::Truck: return 6;
        case MapCell::Vehicle:
        case MapCell::Heading: return 7;
        case MapCell::UnlockTrigger:
        case MapCell::UpgradeTrigger:
        case MapCell::StoreTrigger: return 8;
        case MapCell::Outside: break;
    }
    // Pair 0 is the terminal's own default colouring.
    return 0;
}

// The engine log while the screen is up: held back from stderr, kept (the last Kept entries)
// to be written out once the terminal is restored.
class HeldLog {
public:
    static constexpr size_t Kept = 2000;

    HeldLog() : silence_(true) {
        token_ = Engine::Log::Subscribe([this](const Engine::String& message, const Engine::String&, Engine::LogType type) {
            std::scoped_lock lock(mutex_);
            std::string line = std::string(KindOf(type)) + message.ToUtf8();
            // Copied before the line is moved into the queue below. Being a separate copy, the
            // last problem stays available after its entry has been pushed out of the queue.
            if (type != Engine::LogType::Log) lastProblem_ = line;
            lines_.push_back(std::move(line));
            // Entry 2001 makes the size exceed Kept, so the oldest one goes and dropped_ becomes
            // 1; WriteOut reports that count first.
            if (lines_.size() > Kept) {
                lines_.pop_front();
                ++dropped_;
            }
        });
    }
    // The callback captures this, so it must be unsubscribed before the mutex and the queue are
    // destroyed.
    ~HeldLog() { Engine::Log::Unsubscribe(token_); }

    // The silencing capture keeps its own copy; the subscription has them all.
    void Trim() { silence_.Clear(); }
    // Returns a copy made under the lock, so the caller can draw it while new entries arrive.
    std::string LastProblem() const {
        std::scoped_lock lock(mutex_);
        return lastProblem_;
    }
    // Call it with the terminal restored: lines written to stderr during the curses screen would
    // land on top of the drawing.
    void WriteOut() {
        std::scoped_lock lock(mutex_);
        if (dropped_ > 0) std::fprintf(stderr, "[Log] %zu earlier entries were not kept\n", dropped_);
        for (const std::string& line : lines_) std::fprintf(stderr, "%s\n", line.c_str());
        lines_.clear();
    }

private:
    static const char* KindOf(Engine::LogType type) {
        switch (type) {
            case Engine::LogType::Error: return "[Error] ";
            case Engine::LogType::Assert: return "[Assert] ";
            case Engine::LogType::Warning: return "[Warning] ";
            case Engine::LogType::Exception: return "[Exception] ";
            case Engine::LogType::Log: break;
        }
        return "[Info] ";
    }

    Engine::Log::Capture silence_;
    int64_t token_ = 0;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    size_t dropped_ = 0;
    std::string lastProblem_;
};

// The ncurses screen for the life of the object; the destructor restores the terminal.
class CursesScreen {
public:
    CursesScreen() {
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) throw std::runtime_error("the terminal view needs a terminal");
        // Has to come before ncurses starts, as ncurses takes the character encoding from the
        // locale and the box lines are UTF-8.
        std::setlocale(LC_ALL, "");
        // Read before ncurses changes anything; both the destructor and the fatal handler put
        // these modes back.
        if (tcgetattr(STDIN_FILENO, &savedModes) != 0) throw std::runtime_error("cannot read the terminal's modes");
        for (size_t i = 0; i < std::size(fatalSignals); ++i) {
            struct sigaction action {};
            action.sa_handler = RestoreAndDie;
            sigemptyset(&action.sa_mask);
            sigaction(fatalSignals[i], &action, &previousFatal[i]);
        }
        // A closed terminal quits like SIGTERM; set before ncurses, which keeps handlers it finds.
        struct sigaction hangUp {};
        hangUp.sa_handler = QuitOnHangUp;
        sigemptyset(&hangUp.sa_mask);
        sigaction(SIGHUP, &hangUp, &previousHangUp);
        // Unlike initscr, which exits the process on failure, newterm returns null, which leaves
        // room to undo the handlers and throw.
        screen_ = newterm(nullptr, stdout, stdin);
        if (screen_ == nullptr) {
            // The destructor does not run for a constructor that throws, so the handlers are put
            // back by hand. The earlier throws happen before any handler is installed.
            RestoreHandlers();
            throw std::runtime_error("cannot start the terminal (is TERM set?)");
        }
        screenUp = 1;
        // Milliseconds to wait after an escape byte for the rest of a key sequence. The ncurses
        // default of a second would stall the frame on a lone Esc.
        set_escdelay(25);
        cbreak();  // ^C stays a signal, which quits through the session
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        // Makes getch return ERR when nothing is waiting, which is what ends the loop in ReadInput
        // instead of blocking the game.
        nodelay(stdscr, TRUE);
        curs_set(0);
        mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
        // Turns off click detection. Otherwise a quick press and release could be merged into one
        // click event, which Mouse does not test for.
        mouseinterval(0);
        // Motion while a button is held, so a drag steers.
        std::fputs("\033[?1002h", stdout);
        std::fflush(stdout);
        if (has_colors()) {
            start_color();
            use_default_colors();
            // The pair numbers must match PairOf. Background -1 is the terminal's own, made
            // available by use_default_colors.
            init_pair(1, COLOR_GREEN, -1);
            init_pair(2, COLOR_RED, -1);
            init_pair(3, COLOR_YELLOW, -1);
            init_pair(4, COLOR_CYAN, -1);
            init_pair(5, COLOR_YELLOW, -1);
            init_pair(6, COLOR_MAGENTA, -1);
            init_pair(7, COLOR_WHITE, -1);
            init_pair(8, COLOR_BLUE, -1);
        }
    }
    ~CursesScreen() {
        // Tracking was switched on with a raw sequence, so it is switched off the same way, and
        // flushed before endwin writes its own output.
        std::fputs("\033[?1002l", stdout);
        std::fflush(stdout);
        endwin();
        delscreen(screen_);
        // Cleared only after endwin, so a fatal signal during the teardown above still restores
        // the terminal.
        screenUp = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
        RestoreHandlers();
    }
    CursesScreen(const CursesScreen&) = delete;
    CursesScreen& operator=(const CursesScreen&) = delete;

private:
    static void RestoreHandlers() {
        for (size_t i = 0; i < std::size(fatalSignals); ++i) sigaction(fatalSignals[i], &previousFatal[i], nullptr);
        sigaction(SIGHUP, &previousHangUp, nullptr);
    }
    SCREEN* screen_ = nullptr;
};

// Turns a curses code into the key codes of TerminalInput. Values 0 to 255 pass unchanged ('w'
// stays 119); other curses codes, such as function keys, give -1 and are skipped by the caller.
int32_t KeyOf(int ch) {
    switch (ch) {
        case KEY_UP: return TerminalInput::ArrowUp;
        case KEY_DOWN: return TerminalInput::ArrowDown;
        case KEY_LEFT: return TerminalInput::ArrowLeft;
        case KEY_RIGHT: return TerminalInput::ArrowRight;
        default: return ch >= 0 && ch < 256 ? ch : -1;
    }
}

// One frame of the view: input first, so this frame's drawing shows what it did.
class TerminalFrame {
public:
    TerminalFrame(Session& session, const TerminalOptions& options, HeldLog& log)
        : session_(session), options_(options), log_(log), input_(session.Pointer(), options.Scale) {}

    void Run() {
        const double now = WallSeconds();
        ReadInput(now);
        // Runs even when no key arrived, since that is how a held direction expires after
        // HoldTime.
        input_.Update(now);
        Draw(now);
        // Done once a frame so the capture's copy does not grow for the whole session.
        log_.Trim();
    }

private:
    void ReadInput(double now) {
        for (int ch = getch(); ch != ERR; ch = getch()) {
            if (ch == KEY_RESIZE) continue;  // the next draw reads the new size
            if (ch == KEY_MOUSE) {
                MEVENT event;
                while (getmouse(&event) == OK) Mouse(event);
                continue;
            }
            const int32_t key = KeyOf(ch);
            if (key < 0) continue;
            // window_ is still the one from the previous draw, so a number key picks the button
            // the player saw under that number.
            switch (input_.OnKey(key, now, window_)) {
                case TerminalInput::Command::Quit:
                    Say("quitting...", now);
                    session_.RequestQuit();
                    break;
                case TerminalInput::Command::Screenshot: Screenshot(now); break;
                case TerminalInput::Command::None: break;
            }
        }
    }

    void Mouse(const MEVENT& event) {
        // Press, motion and release are tested separately and in this order, so an event carrying
        // several of these bits starts a drag before it moves or ends it.
        if (event.bstate & BUTTON1_PRESSED) input_.OnMousePress(event.x, event.y, layout_, window_);
        if (event.bstate & REPORT_MOUSE_POSITION) input_.OnMouseMove(event.x, event.y);
        if (event.bstate & BUTTON1_RELEASED) input_.OnMouseRelease();
    }

    void Screenshot(double now) {
        const std::string path = options_.ScreenshotDir + "/veko-" + std::to_string(session_.Frames()) + ".png";
        try {
            Engine::ScreenCapture::CaptureScreenshot(Engine::String(path));
            Say("screenshot saved: " + path, now);
        } catch (const std::exception& e) {
            Say("screenshot failed: " + std::string(e.what()), now);
        }
    }

    // Shown on the message line for a few seconds, over the log's last problem.
    void Say(std::string message, double now) {
        message_ = std::move(message);
        messageUntil_ = now + 4.0;
    }

    void Draw(double now) {
        ++framesCounted_;
        if (now - fpsSince_ >= 1.0) {
            // The first draw finds fpsSince_ at 0 and reports 0 while opening the first window.
            // After that, 60 draws ending 1.0 s later give 60, and the count restarts.
            fps_ = fpsSince_ > 0 ? framesCounted_ / (now - fpsSince_) : 0;
            fpsSince_ = now;
            framesCounted_ = 0;
        }
        int rows = 0, columns = 0;
        // The size is read on each draw, so a resize needs no handling of its own.
        getmaxyx(stdscr, rows, columns);
        window_ = ReadTopWindow();
        layout_ = LayoutFor(columns, rows, window_);
        erase();
        const MapGrid map = DrawMap(ReadWorld(), columns, layout_.MapRows, options_.Scale);
        for (int32_t r = 0; r < map.Rows(); ++r)
            for (int32_t c = 0; c < map.Columns(); ++c) {
                const char glyph = map.Glyph(c, r);
                // erase has already blanked the cell.
                if (glyph == ' ') continue;
                const MapCell kind = map.Kind(c, r);
                const attr_t bold = kind == MapCell::Vehicle || kind == MapCell::Heading ? A_BOLD : A_NORMAL;
                // Without the unsigned char step a negative char would sign-extend and set
                // attribute bits.
                mvaddch(r, c, static_cast<chtype>(static_cast<unsigned char>(glyph)) | COLOR_PAIR(PairOf(kind)) | bold);
            }
        const std::vector<std::string> box = WindowBox(window_, layout_.BoxWidth);
        for (int32_t i = 0; i < layout_.BoxHeight && i < static_cast<int32_t>(box.size()); ++i)
            mvaddstr(layout_.BoxRow + i, layout_.BoxColumn, box[static_cast<size_t>(i)].c_str());
        if (layout_.BoxHeight > 0 && layout_.BoxHeight < static_cast<int32_t>(box.size()))
            mvaddstr(layout_.BoxRow + layout_.BoxHeight - 1, layout_.BoxColumn, box.back().c_str());
        const std::string problem = log_.LastProblem();
        const std::string& line = now < messageUntil_ ? message_ : problem;
        if (rows >= 2) mvaddnstr(layout_.MessageRow, 0, line.c_str(), columns);
        if (rows >= 1) {
            attron(A_REVERSE);
            const std::string status = StatusLine(ReadStatus(fps_)) + "  [arrows/WASD drive, 1-9 buttons, p shot, q quit]";
            mvaddnstr(layout_.StatusRow, 0, status.c_str(), columns);
            attroff(A_REVERSE);
        }
        refresh();
    }

    Session& session_;
    const TerminalOptions& options_;
    HeldLog& log_;
    TerminalInput input_;
    WindowView window_;
    TerminalLayout layout_;
    std::string message_;
    double messageUntil_ = 0;
    double fps_ = 0;
    double fpsSince_ = 0;
    int framesCounted_ = 0;
};

}  // namespace

int RunTerminal(Session& session, const TerminalOptions& options) {
    // Before the screen starts: ncurses keeps handlers it finds.
    Session::InstallSignalHandlers();
    if (!session.Running() && !session.Ended()) session.Start();
    // A session that has ended or did not start running leaves the terminal untouched.
    if (!session.Running()) return 0;
    // Declared outside the block so it outlives the screen and the frame that refers to it.
    auto log = std::make_unique<HeldLog>();
    std::exception_ptr failure;
    {
        std::unique_ptr<CursesScreen> screen;
        try {
            screen = std::make_unique<CursesScreen>();
        } catch (const std::exception& e) {
            log->WriteOut();
            std::fprintf(stderr, "veko: %s\n", e.what());
            return 1;
        }
        // The session keeps its frame callbacks; this one stops with the view.
        auto frame = std::make_shared<TerminalFrame>(session, options, *log);
        // The session's copy of the callback can outlast this function, while the frame holds
        // references to the log and the options. Clearing the flag keeps a later call from
        // touching them.
        auto alive = std::make_shared<bool>(true);
        session.OnFrame([frame, alive] {
            if (*alive) frame->Run();
        });
        try {
            session.Run();
        } catch (...) {
            // Kept rather than left to propagate, so the screen closes and the log is written
            // before the caller sees the exception.
            failure = std::current_exception();
        }
        *alive = false;
    }
    log->WriteOut();
    if (failure) std::rethrow_exception(failure);
    return 0;
}

}  // namespace VekoApp
