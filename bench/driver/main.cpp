// Runs every measurement of the benchmark on the current X display and prints
// the results, the ratios to the floor program and whether each target holds.
#include "ProcessStats.h"
#include "XScreen.h"

#include "layout/WindowLayout.h"

#include <QtGlobal>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Launches the measured programs on the X screen, collects their figures and turns them into
// verdicts. Three sources feed the figures: XScreen times the launches and records damage,
// ProcessStats reads memory, CPU time and thread switches of a running program, and runProbe gets
// numbers from inside a separate tick program. The measure functions print their tables at once
// and hand pass or fail lines to judge, which gathers them in the shared list verdicts. main
// prints that list last and derives the exit code from it, while measureFailed, set when the
// start-up self-check fails, overrides the verdicts.
constexpr int SettleMs = 1000;
constexpr int RssDelayMs = 300; // "a moment after the first paint"
// Printed as RollHoldMs / 1000 in integer division, so 2500 would be reported as 2 s. Keep it at
// whole seconds; the same goes for IdleMs and ProbeHoldMs.
constexpr int RollHoldMs = 3000;
// Events are still handled for this long after the button is released, so repaints that arrive
// after the release are counted too.
constexpr int FinalTickMs = 300;
constexpr int IdleMs = 5000;
constexpr int ProbeHoldMs = 5000;

// The targets.
constexpr double StartupRatioLimit = 1.1;
constexpr double StartupRatioAim = 1.05;
constexpr double StartupRatioAim2 = 1.0;
// In KiB, the unit of ProcessStats::residentKiB, so 3 * 1024 is the 3 MiB that the verdict text
// names. The texts spell the limits out by hand and must be changed together with these constants.
constexpr long MemoryOverKiBLimit = 3 * 1024;
constexpr long MemoryOverKiBAim = 2 * 1024;
// Callgrind counts each start alike, to a few thousand instructions.
constexpr int InstructionRuns = 3;
// The self-check: a floor that sleeps this long in its first paint must come out about this much later.
constexpr int LatePaintMs = 20;
// The accepted band around LatePaintMs is lopsided: 5 ms below the 20 ms sleep but 15 ms above it.
// A sleep can overrun, while a frame far too early means the sleep was not seen.
constexpr double LatePaintLowMs = 15;
constexpr double LatePaintHighMs = 35;
constexpr double TickErrorMeanLimitMs = 1.0;
constexpr double TickErrorP99LimitMs = 3.0;
constexpr double TickErrorMeanAimMs = 0.15;
constexpr double TickErrorP99AimMs = 0.5;
// In pixels; the cast makes the product a long, the type the areas are summed in. With the side of
// 66 that the roll verdict names, this is 4356.
constexpr long DieArea = long(WindowLayout::DieSide) * WindowLayout::DieSide;

// An empty string means the option was not given. main insists on tumblebox, floor and ticks; an
// empty only runs all parts, and an empty a11yLauncher or valgrind leaves out the measurement that
// depends on it.
struct Options
{
    std::string tumblebox;
    std::string floor;
    std::string ticks;
    std::string log = "/dev/null";
    int runs = 15; // a busy machine swings single starts by a quarter; the median needs many
    bool trace = false;
    std::string only;         // one part of the benchmark: startup, instructions, ticks, roll or idle
    std::string a11yLauncher; // start-up measured once more with it running, as on a desktop
    std::string valgrind;     // counts the instructions to the first frame, where given
};

// Takes its values by copy because it sorts them, and callers still need the order of the runs. An
// odd count gives the middle value, index 7 of 15; an even one the mean of the middle two, so 4,
// 1, 3, 2 gives 2.5. Without values the result is 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Makes one shell word of any text. Inside single quotes the shell treats nothing but the quote
// itself as special, so a quote closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Runs the tick probe through the shell and collects the key=value lines of its standard output.
// The paths are quoted but the arguments go in as they are, so that the shell splits them; callers
// must pass plain words only. The probe's error output is appended to the log and never reaches
// the parser.
std::map<std::string, std::string> runProbe(const Options &options, const std::string &arguments)
{
    const std::string command = quoted(options.ticks) + " " + arguments + " 2>>" + quoted(options.log);
    std::map<std::string, std::string> values;
    FILE *pipe = popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run the tick probe");
    // fgets hands over at most 511 characters at a time; a longer line would come in pieces, each
    // parsed as a line of its own.
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        // Splits at the first equals sign, so a value may contain more of them. Lines without one
        // are skipped, and a repeated key keeps its last value.
        const auto eq = text.find('=');
        if (eq != std::string::npos)
            values[text.substr(0, eq)] = text.substr(eq + 1);
    }
    // The pipe has been read to its end by now. A non-zero status covers a probe that failed as
    // well as a shell that could not start it, and the values read so far are then discarded.
    if (pclose(pipe) != 0)
        throw std::runtime_error("the tick probe failed: " + arguments);
    return values;
}

// A missing key throws instead of counting as 0, since a zero error or a zero wake-up rate would
// pass its target. Text that is no number makes std::stod throw, which main reports in the same
// way.
double number(const std::map<std::string, std::string> &values, const std::string &key)
{
    const auto it = values.find(key);
    if (it == values.end())
        throw std::runtime_error("the tick probe gave no " + key);
    return std::stod(it->second);
}

// The target text is more than a label: main looks for "(aim)" in it to tell which misses do not
// affect the exit code.
struct Verdict
{
    std::string target;
    std::string seen;
    bool holds;
};
std::vector<Verdict> verdicts;
// Once true it stays true, so a second start-up pass whose self-check succeeds cannot hide a
// failure in the first.
bool measureFailed = false;

void judge(const std::string &target, const std::string &seen, bool holds)
{
    verdicts.push_back({target, seen, holds});
}

// The pattern may hold up to three conversions, all for double, such as %.1f; whole numbers are
// converted on the call and need %.0f, because %d would read the wrong type. Arguments the pattern
// does not use are ignored, and the text is cut at 255 characters.
std::string format(const char *pattern, double a, double b = 0, double c = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// Shared edges count as inside: a box at x 10 with width 66 contains anything that starts at 10 or
// later and ends at 76 or earlier. The 16-bit fields are promoted to int before they are added, so
// the sums cannot wrap.
bool contains(const xcb_rectangle_t &outer, const xcb_rectangle_t &inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width
           && inner.y + inner.height <= outer.y + outer.height;
}

// X rectangles have 16-bit fields, and brace initialisation refuses to narrow from int, hence the
// explicit casts.
xcb_rectangle_t rect(QRect r)
{
    return {int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())};
}

// --- start-up and memory -------------------------------------------------

struct Start
{
    // One entry per counted start in each vector, pushed together by startOnce, so the same index
    // means the same start throughout. The self-check relies on this when it subtracts mapped from
    // painted.
    std::vector<double> mapped, firstImage, painted, damaged, rssKiB;
};

// Drops the file's pages from the page cache, so the next start reads it
// anew. Resident memory depends on what is cached: a fault maps the cached
// pages around it too, so a picture touched can bring in cached neighbours
// that the program never reads, as much as an earlier start left there.
void evictFromPageCache(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    // Offset 0 with length 0 means the whole file. The call returns its error number directly and
    // leaves errno alone. Pages that a running process still maps are not dropped, so the program
    // must have been stopped before.
    const int failed = ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
    if (failed)
        throw std::runtime_error("cannot drop " + path + " from the page cache");
}

// One complete start: launch, wait, read the memory, stop. A null into runs the program but drops
// its figures, which is how the warm-up starts stay out of the medians.
void startOnce(XScreen &x, const Options &options, const std::string &path, const std::vector<std::string> &arguments,
               Start *into)
{
    XScreen::Program program = x.launch(path, arguments, options.log);
    // paintedMs counts from startMs, so the sum gives the point on the clock. A program started at
    // 5000 that has painted after 80 ms is sampled at 5380, which gives fast and slow starters the
    // same time after their first frame.
    x.pumpUntil(program.startMs + program.paintedMs + RssDelayMs);
    // Has to come before stop, which ends the process and forgets its pid.
    const long rss = ProcessStats::residentKiB(program.pid);
    x.stop(program);
    if (into) {
        into->mapped.push_back(program.mappedMs);
        into->firstImage.push_back(program.firstImageMs);
        into->painted.push_back(program.paintedMs);
        into->damaged.push_back(program.damagedMs);
        into->rssKiB.push_back(double(rss));
    }
}

void printRow(const char *name, const Start &s)
{
    // The median is taken column by column, so the figures of a row need not come from one and the
    // same run. Memory is kept in KiB and divided by 1024 only here.
    std::printf("| %-10s | %11.1f ms | %15.1f ms | %16.1f ms | %20.1f ms | %11.1f MiB |\n", name, median(s.mapped),
                median(s.firstImage), median(s.painted), median(s.damaged), median(s.rssKiB) / 1024);
}

// Ends without a line break, so that several series can follow one another on a single line.
void printRuns(const char *name, const std::vector<double> &values)
{
    std::printf("%s", name);
    for (double v : values)
        std::printf(" %.1f", v);
}

// The program started under another language, its translation chosen from
// LANG alone: German, and Arabic, which runs its boxes right to left.
void startUnder(const char *locale, XScreen &x, const Options &options, Start *into)
{
    // The value is copied before the environment changes, because setenv may invalidate the
    // pointer that getenv returned. The null pointer is kept as a sign that LANG was not set at
    // all, so that it is removed again afterwards and not left empty.
    const char *before = std::getenv("LANG");
    const std::string saved = before ? before : "";
    // These variables take precedence over LANG when messages are chosen; one left set would
    // override the locale under test.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        ::unsetenv(name);
    ::setenv("LANG", locale, 1);
    startOnce(x, options, options.tumblebox, {}, into);
    if (before)
        ::setenv("LANG", saved.c_str(), 1);
    else
        ::unsetenv("LANG");
}

// where: "" on the bare session bus; otherwise what else runs, and the
// figures are shown beside the bare ones, not held to the targets.
void measureStartup(XScreen &x, const Options &options, const std::string &where = "")
{
    Start tumblebox, floor, late, german, arabic, coldTumblebox, coldFloor;
    const std::vector<std::string> lateArguments{"--late-first-paint-ms", std::to_string(LatePaintMs)};
    startOnce(x, options, options.tumblebox, {}, nullptr); // warm-up: page cache, fonts, the server's first client
    startOnce(x, options, options.floor, {}, nullptr);
    // A round starts the variants one after another, so a spell of load on the machine falls on
    // all of them and not on one program's whole series.
    for (int i = 0; i < options.runs; ++i) {
        startOnce(x, options, options.tumblebox, {}, &tumblebox);
        startOnce(x, options, options.floor, {}, &floor);
        startOnce(x, options, options.floor, lateArguments, &late);
        startUnder("de_DE.UTF-8", x, options, &german);
        startUnder("ar_EG.UTF-8", x, options, &arabic);
        // Memory is judged from a binary read anew; the timed starts above
        // stay warm, as the ratio compares the programs, not the disk.
        evictFromPageCache(options.tumblebox);
        startOnce(x, options, options.tumblebox, {}, &coldTumblebox);
        evictFromPageCache(options.floor);
        startOnce(x, options, options.floor, {}, &coldFloor);
    }
    // The time comes from the warm starts and the memory from the cold ones; the warm memory is
    // only printed for comparison.
    const double tPaint = median(tumblebox.painted), fPaint = median(floor.painted);
    const double tRss = median(coldTumblebox.rssKiB), fRss = median(coldFloor.rssKiB);
    std::printf("\nStart-up and memory%s%s: %d alternating runs each after a warm-up, medians\n\n",
                where.empty() ? "" : ", ", where.c_str(), options.runs);
    std::printf("| program    | exec to mapped | to first image sent | to first frame sent | (damage covered the "
                "shape) | resident memory |\n");
    std::printf("|------------|---------------:|--------------------:|--------------------:|---------------------------"
                ":|----------------:|\n");
    printRow("tumblebox", tumblebox);
    printRow("floor", floor);
    std::printf("| ratio      | %13.2fx | %18.2fx | %18.2fx | %25.2fx | %+10.1f MiB |\n",
                median(tumblebox.mapped) / median(floor.mapped),
                median(tumblebox.firstImage) / median(floor.firstImage), tPaint / fPaint,
                median(tumblebox.damaged) / median(floor.damaged), (tRss - fRss) / 1024);
    printRow("late floor", late);
    printRow("German", german);
    printRow("Arabic", arabic);
    printRow("cold", coldTumblebox);
    printRow("cold floor", coldFloor);
    std::printf("\nresident memory, the binary dropped from the page cache first: tumblebox %.2f MiB, floor %.2f "
                "MiB, %+.2f MiB (warm: %+.2f MiB)\n",
                tRss / 1024, fRss / 1024, (tRss - fRss) / 1024,
                (median(tumblebox.rssKiB) - median(floor.rssKiB)) / 1024);
    std::fflush(stdout);
    std::printf("\nfirst frame, every run (ms): ");
    printRuns("tumblebox", tumblebox.painted);
    printRuns("; floor", floor.painted);
    printRuns("; late floor", late.painted);
    printRuns("; German", german.painted);
    printRuns("; Arabic", arabic.painted);
    std::printf("\n");

    // A measure that saw only the map would put the late floor's frame beside the
    // floor's. Counted from each start's own map, so the noise of loading and
    // connecting, which the sleep does not touch, stays out of the check.
    const auto afterMap = [](const std::vector<double> &at, const std::vector<double> &mapped) {
        // The difference is taken within each start before the median. With maps at 50 and 90 ms
        // and frames at 60 and 101 ms, the waits are 10 and 11 ms and the median 10.5, untouched
        // by the 40 ms between the two maps.
        std::vector<double> since;
        for (size_t i = 0; i < at.size() && i < mapped.size(); ++i)
            since.push_back(at[i] - mapped[i]);
        return median(since);
    };
    // If the floor sends its frame 12 ms after its map and the late floor 33 ms after, lateBy is
    // 21 and lies within 15 to 35. A measure blind to painting would give about 0 and fail.
    const double lateBy = afterMap(late.painted, late.mapped) - afterMap(floor.painted, floor.mapped);
    // Only printed, never judged: it shows what damage reports alone would have made of the same
    // starts.
    const double damageLateBy = afterMap(late.damaged, late.mapped) - afterMap(floor.damaged, floor.mapped);
    const bool selfCheck = lateBy >= LatePaintLowMs && lateBy <= LatePaintHighMs;
    std::printf("\nself-check: the floor sleeping %d ms in its first paint sent its frame %.1f ms later after its map "
                "(damage alone: %.1f ms)\n",
                LatePaintMs, lateBy, damageLateBy);
    judge(format("self-check: a floor painting %.0f ms late sends its frame %.0f-%.0f ms later", LatePaintMs,
                 LatePaintLowMs, LatePaintHighMs)
              + (where.empty() ? "" : " (" + where + ")"),
          format("%.1f ms later", lateBy), selfCheck);
    measureFailed = measureFailed || !selfCheck;
    if (!selfCheck)
        std::fprintf(stderr,
                     "benchmark: the first-frame measure failed its self-check: a floor that paints %d ms late "
                     "sent its frame %.1f ms later after its map than the floor; the start-up figures do not show "
                     "the first frame\n",
                     LatePaintMs, lateBy);

    const double ratio = tPaint / fPaint;
    // A pass with a label has added its self-check verdict by this point; what it leaves out are
    // the verdicts on time and memory.
    if (!where.empty()) {
        std::printf("first frame ratio %s: %.2fx, memory over the floor %+.1f MiB\n", where.c_str(), ratio,
                    (tRss - fRss) / 1024);
        return;
    }
    judge("first frame <= 1.1x the floor's", format("%.2fx", ratio), ratio <= StartupRatioLimit);
    judge("first frame <= 1.05x the floor's (aim)", format("%.2fx", ratio), ratio <= StartupRatioAim);
    judge("first frame <= 1.0x the floor's (aim)", format("%.2fx", ratio), ratio <= StartupRatioAim2);
    judge("memory, cold, <= floor + 3 MiB", format("%+.2f MiB", (tRss - fRss) / 1024),
          tRss - fRss <= MemoryOverKiBLimit);
    judge("memory, cold, <= floor + 2 MiB (aim)", format("%+.2f MiB", (tRss - fRss) / 1024),
          tRss - fRss <= MemoryOverKiBAim);
    // The translated starts are compared with the floor under the benchmark's own locale, so the
    // ratio also contains the cost of the translation and, for Arabic, of the mirrored layout.
    const double germanRatio = median(german.painted) / fPaint;
    judge("first frame under German <= 1.1x the floor's", format("%.2fx", germanRatio),
          germanRatio <= StartupRatioLimit);
    const double arabicRatio = median(arabic.painted) / fPaint;
    judge("first frame under Arabic <= 1.1x the floor's", format("%.2fx", arabicRatio),
          arabicRatio <= StartupRatioLimit);
}

// --- instructions to the first frame --------------------------------------

// Callgrind counts from the exec, the dynamic loader included, and dumps its
// count before each call that sends an image request; the frame is complete
// at the request that the screen saw cover the window's shape, so the dumps
// up to that one add up to the instructions before it.
double instructionsToFirstFrame(XScreen &x, const Options &options, const std::string &path)
{
    // The process id in the name keeps two benchmarks that run at once apart. A folder left under
    // the same id is emptied first, as its dumps could otherwise be read as new ones.
    const std::filesystem::path folder
        = std::filesystem::temp_directory_path() / ("tumblebox-bench-callgrind-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Valgrind itself is the program launched here, and the measured one is its last argument. The
    // %p becomes the process id, and callgrind adds a running number per dump, giving names such
    // as out.1234.1. The three functions must cover the ways an image request is sent, because the
    // loop below expects one dump per request.
    const std::vector<std::string> arguments{"--tool=callgrind",
                                             "--dump-instr=no",
                                             "--dump-before=xcb_put_image",
                                             "--dump-before=xcb_shm_put_image",
                                             "--dump-before=xcb_copy_area",
                                             "--callgrind-out-file=" + (folder / "out.%p").string(),
                                             path};
    XScreen::Program program = x.launch(options.valgrind, arguments, options.log);
    const pid_t pid = program.pid; // stop forgets it
    x.stop(program);
    double total = 0;
    // Callgrind resets its counters after a dump, so each part holds only what ran since the one
    // before and the parts have to be added. With imageRequests at 2, parts 1 and 2 are read;
    // later dumps belong to work after the first frame and are ignored.
    for (int part = 1; part <= program.imageRequests; ++part) {
        std::ifstream dump(folder / ("out." + std::to_string(pid) + "." + std::to_string(part)));
        std::string line;
        bool found = false;
        while (std::getline(dump, line)) {
            // The prefix is 9 characters long, and std::stod reads the first number behind it.
            if (line.rfind("summary: ", 0) == 0) {
                total += std::stod(line.substr(9));
                found = true;
                break;
            }
        }
        // A part that is missing must not be skipped, as the total would then come out too low and
        // look like a faster start.
        if (!found)
            throw std::runtime_error("callgrind wrote no count before image request " + std::to_string(part) + " of "
                                     + path);
    }
    std::filesystem::remove_all(folder);
    return total;
}

void measureInstructions(XScreen &x, const Options &options)
{
    std::vector<double> tumblebox, floor;
    for (int i = 0; i < InstructionRuns; ++i) {
        tumblebox.push_back(instructionsToFirstFrame(x, options, options.tumblebox));
        floor.push_back(instructionsToFirstFrame(x, options, options.floor));
    }
    const double t = median(tumblebox), f = median(floor);
    std::printf("\nInstructions from exec to the first frame (callgrind), medians of %d: tumblebox %.2f M, floor "
                "%.2f M, %+.2f M (%.3fx)\n",
                InstructionRuns, t / 1e6, f / 1e6, (t - f) / 1e6, t / f);
    std::printf("every run (M):");
    for (size_t i = 0; i < tumblebox.size(); ++i)
        std::printf(" tumblebox %.3f, floor %.3f;", tumblebox[i] / 1e6, floor[i] / 1e6);
    std::printf("\n");
    // Compared without any tolerance, unlike the timed starts, since the counts barely vary
    // between runs.
    judge("instructions to the first frame <= the floor's", format("%.2f M vs %.2f M", t / 1e6, f / 1e6), t <= f);
}

// A desktop's accessibility bus launcher on the session bus: Qt's bridge asks
// it whether accessibility is on before the first frame, in every program.
class AccessibilityBus
{
public:
    // Returns only once the launcher owns its name on the bus; a measurement begun earlier could
    // run without it. The wait is up to 100 polls with 50 ms between them, about 5 seconds plus
    // the time the polls take.
    explicit AccessibilityBus(const Options &options)
    {
        m_pid = fork();
        if (m_pid == 0) {
            const int log = ::open(options.log.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
            if (log >= 0) {
                dup2(log, 1);
                dup2(log, 2);
            }
            // The list must end in a null pointer. A bare nullptr or 0 has the wrong type for
            // variable arguments, hence the cast.
            execl(options.a11yLauncher.c_str(), options.a11yLauncher.c_str(), static_cast<char *>(nullptr));
            // Reached only when the exec failed. _exit skips the exit handlers and the flushing of
            // stdio, which would otherwise print the parent's buffered output a second time from
            // the child's copy.
            _exit(127);
        }
        if (m_pid < 0)
            throw std::runtime_error("cannot start " + options.a11yLauncher);
        for (int i = 0; i < 100; ++i) {
            if (registered())
                return;
            usleep(50000);
        }
        // A constructor that throws gets no destructor call, so the child has to be ended here.
        stop();
        throw std::runtime_error(options.a11yLauncher + " did not take org.a11y.Bus on the session bus");
    }
    ~AccessibilityBus() { stop(); }

private:
    // Asks the bus itself through dbus-send and looks only at the reply text. A missing tool or
    // bus therefore reads as not registered, and the constructor gives up after its polls.
    static bool registered()
    {
        FILE *pipe = popen("dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                           "org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null",
                           "r");
        if (!pipe)
            return false;
        std::string reply;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            reply += buffer;
        pclose(pipe);
        return reply.find("boolean true") != std::string::npos;
    }
    // Waits for the child after the signal, so no zombie is left and the launcher is gone when the
    // destructor returns. Resetting m_pid makes a second call do nothing.
    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }
    pid_t m_pid = -1;
};

// --- ticks on the real timer, from inside ---------------------------------

struct Ticker
{
    // Passed to the probe as the value of --ticker; measureTicks also compares it with "qt" to
    // find the reference.
    const char *argument;
    const char *name;
};
// The shipped ticker and the one it replaced, side by side in one run.
constexpr Ticker Tickers[] = {{"qt", "Qt timer (before)"}, {"shipped", "timerfd (shipped)"}};

void measureTicks(const Options &options)
{
    std::printf("\nTick timing on the real timer: all five dice rolling, ROLL held %d s\n\n", ProbeHoldMs / 1000);
    std::printf("| ticker            | press with  | error mean | median   | p99      | max      | ticks per die per "
                "second            | handling | CPU per tick | wake-ups/s | paint passes/s | painted per tick |\n");
    std::printf("|-------------------|-------------|-----------:|---------:|---------:|---------:|-------------------"
                "------------------|---------:|-------------:|-----------:|---------------:|-----------------:|\n");
    for (const std::string scenario : {"ones", "start"}) {
        const std::string label = scenario == "ones" ? " (all at 1)" : " (start faces)";
        // Filled in by the qt pass and read by the shipped one, so the qt entry has to come first
        // in Tickers. It starts afresh for each scenario.
        double cpuBefore = 0;
        for (const Ticker &ticker : Tickers) {
            const auto v = runProbe(options, "--roll " + scenario + " --hold-ms " + std::to_string(ProbeHoldMs)
                                                 + " --ticker " + ticker.argument);
            // The probe prefixes its keys with the scenario, so err_mean_ms is looked up as
            // ones.err_mean_ms or start.err_mean_ms.
            const auto key = [&](const std::string &k) { return number(v, scenario + "." + k); };
            std::string rates;
            for (int i = 1; i <= 5; ++i) {
                const std::string die = "die" + std::to_string(i) + ".";
                // A die ticking 100 times a second with a period of 10 ms adds "100@10 "; the last
                // blank is removed after the loop.
                rates += format("%.0f@%.0f ", key(die + "per_s"), key(die + "period_ms"));
            }
            rates.pop_back();
            std::printf("| %-17s | %-11s | %7.3f ms | %5.3f ms | %5.3f ms | %5.2f ms | %-35s | %5.1f us | %9.1f us | "
                        "%10.0f | %14.0f | %13.0f px |\n",
                        ticker.name, scenario == "ones" ? "all at 1" : "start faces", key("err_mean_ms"),
                        key("err_median_ms"), key("err_p99_ms"), key("err_max_ms"), rates.c_str(), key("handling_us"),
                        key("cpu_process_us_per_tick"), key("wakeups_per_s"), key("paint_passes_per_s"),
                        key("die_paint_px_per_tick"));
            std::fflush(stdout);
            // The Qt timer's row is there for comparison: it supplies the CPU figure, and no
            // verdict is passed on it.
            if (std::string(ticker.argument) == "qt") {
                cpuBefore = key("cpu_process_us_per_tick");
                continue;
            }
            // The mean is judged by its size, because ticks that come early give it a negative
            // sign.
            judge("tick error mean <= 1 ms" + label, format("%.3f ms", key("err_mean_ms")),
                  std::abs(key("err_mean_ms")) <= TickErrorMeanLimitMs);
            judge("tick error p99 <= 3 ms" + label, format("%.3f ms", key("err_p99_ms")),
                  key("err_p99_ms") <= TickErrorP99LimitMs);
            judge("tick error mean <= 0.15 ms" + label, format("%.3f ms", key("err_mean_ms")),
                  std::abs(key("err_mean_ms")) <= TickErrorMeanAimMs);
            judge("tick error p99 <= 0.5 ms" + label, format("%.3f ms", key("err_p99_ms")),
                  key("err_p99_ms") <= TickErrorP99AimMs);
            judge("CPU per tick no higher than the Qt timer's" + label,
                  format("%.1f us against %.1f us", key("cpu_process_us_per_tick"), cpuBefore),
                  key("cpu_process_us_per_tick") <= cpuBefore);
            judge("a tick paints only its die, in process" + label,
                  format("largest %.0f px, %.0f px beside the dice", key("largest_paint_px"), key("other_paint_px")),
                  key("largest_paint_px") <= DieArea && key("other_paint_px") == 0);
        }
    }
    // A baseline with a single timer and no window. The columns about painting and handling have
    // no meaning here and show a dash, and nothing is judged.
    for (const Ticker &ticker : Tickers) {
        const auto timer = runProbe(options, "--roll timer --hold-ms " + std::to_string(ProbeHoldMs) + " --ticker "
                                                 + ticker.argument);
        std::printf("| %-17s | %-11s | %7.3f ms | %5.3f ms | %5.3f ms | %5.2f ms | %-35s | %8s | %9.1f us | %10.0f | "
                    "%14s | %16s |\n",
                    ticker.name, "bare", number(timer, "timer.err_mean_ms"), number(timer, "timer.err_median_ms"),
                    number(timer, "timer.err_p99_ms"), number(timer, "timer.err_max_ms"), "one 10 ms timer, no window",
                    "-", number(timer, "timer.cpu_process_us_per_tick"), number(timer, "timer.wakeups_per_s"), "-",
                    "-");
    }
    std::printf("\n(rates read \"ticks per second @ period in ms\", dice in name order RxDice1..RxDice5; CPU is the "
                "whole process's; wake-ups are the UI thread's voluntary context switches per second of the roll)\n");
}

// --- a roll and an idle spell of the real program, from outside ------------

void measureRoll(XScreen &x, const Options &options)
{
    using namespace WindowLayout;
    XScreen::Program program = x.launch(options.tumblebox, {}, options.log);
    x.pumpUntil(XScreen::now() + SettleMs);
    const xcb_rectangle_t window = x.geometry(program.window);
    const xcb_rectangle_t roll = rect(RollRect);

    std::vector<XScreen::Damage> damage;
    // Recording starts after the settling time, so the first frame does not count as repaints of
    // the roll.
    x.recordDamage(program.window, &damage);
    const std::int64_t cpu0 = ProcessStats::cpuNs(program.pid);
    // RollRect is relative to the window while the pointer moves in screen coordinates, so the
    // window's position is added. Half the width and height lead to the middle of the button.
    x.movePointer(window.x + roll.x + roll.width / 2, window.y + roll.y + roll.height / 2);
    const double pressMs = XScreen::now();
    x.button(1, true);
    x.pumpUntil(pressMs + RollHoldMs);
    x.button(1, false);
    x.pumpUntil(XScreen::now() + FinalTickMs);
    const std::int64_t cpu = ProcessStats::cpuNs(program.pid) - cpu0;
    // Detached before the pointer leaves, so that repaints caused by leaving the button or by
    // closing the window are not recorded.
    x.recordDamage(XCB_NONE, nullptr);
    // Parks the pointer in the bottom right corner, where the button of the next program started
    // is not under it.
    x.movePointer(x.screenWidth() - 1, x.screenHeight() - 1);
    x.stop(program);

    long onDice = 0, onRoll = 0, elsewhere = 0, largest = 0, dieArea = 0;
    std::vector<long> perDie(std::size(DiePlaces), 0);
    for (const XScreen::Damage &d : damage) {
        const long area = long(d.area.width) * d.area.height;
        bool placed = false;
        // An area counts for a die only if it lies entirely inside it. One that spans two dice, or
        // reaches a pixel beyond one, fits none and ends up in elsewhere, which fails the verdict.
        for (size_t i = 0; i < std::size(DiePlaces) && !placed; ++i) {
            const xcb_rectangle_t die{int16_t(DiePlaces[i].x()), int16_t(DiePlaces[i].y()), DieSide, DieSide};
            if (contains(die, d.area)) {
                placed = true;
                ++onDice;
                ++perDie[i];
                dieArea += area;
                largest = std::max(largest, area);
            }
        }
        // Repaints inside the held button are expected, so they enter neither largest nor
        // elsewhere.
        if (!placed && contains(roll, d.area))
            onRoll += area, placed = true;
        if (!placed)
            elsewhere += area, largest = std::max(largest, area);
    }
    std::printf("\nThe real program rolling, seen from the X server: ROLL held %d s through XTest, start faces\n\n",
                RollHoldMs / 1000);
    std::printf("| die repaints on screen | per die (left to right)  | area per repaint | largest | beside the dice "
                "and ROLL | CPU per repaint |\n");
    std::printf("|-----------------------:|--------------------------|-----------------:|--------:|--------------------"
                "-----:|----------------:|\n");
    std::string counts;
    for (long n : perDie)
        counts += std::to_string(n) + " ";
    // The CPU time covers press, hold and release, and is divided by the die repaints; 1e3 turns
    // nanoseconds into microseconds. Without a single repaint both quotients are shown as 0.
    std::printf("| %22ld | %-24s | %13.0f px | %4ld px | %21ld px | %12.1f us |\n", onDice, counts.c_str(),
                onDice ? double(dieArea) / double(onDice) : 0.0, largest, elsewhere,
                onDice ? double(cpu) / 1e3 / double(onDice) : 0.0);
    // onDice must be above 0, because a roll that never started has no oversized repaints either
    // and would otherwise pass.
    judge("a tick repaints no more than its 66x66 die, on screen",
          format("largest %.0f px, %.0f px elsewhere", double(largest), double(elsewhere)),
          onDice > 0 && largest <= DieArea && elsewhere == 0);
}

struct Idle
{
    // mainWakeups is already contained in wakeups, so the two must not be added.
    double wakeups = 0, mainWakeups = 0;
    long damagePx = 0;
    std::string wait, threads;
};

Idle idleOnce(XScreen &x, const Options &options, const std::string &path)
{
    XScreen::Program program = x.launch(path, {}, options.log);
    // Moved away before the settling time, so that any repaint this causes is over when recording
    // begins.
    x.movePointer(x.screenWidth() - 1, x.screenHeight() - 1);
    x.pumpUntil(XScreen::now() + SettleMs);
    std::vector<XScreen::Damage> damage;
    x.recordDamage(program.window, &damage);
    const auto before = ProcessStats::threads(program.pid);
    const double t0 = XScreen::now();
    x.pumpUntil(t0 + IdleMs);
    const auto after = ProcessStats::threads(program.pid);
    // Uses the time that really passed, since handling events can run past IdleMs. A thread going
    // from 40 to 45 switches in 5 seconds has a rate of 1.0 per second.
    const double seconds = (XScreen::now() - t0) / 1000;
    Idle idle;
    // Has to be read while the process still lives, that is before stop.
    idle.wait = ProcessStats::mainThreadWait(program.pid);
    x.recordDamage(XCB_NONE, nullptr);
    x.stop(program);
    for (const auto &thread : after) {
        // A thread that appeared during the spell has no earlier entry and counts from 0, so all
        // its switches are included. One that ended in the meantime is missing from after and is
        // not counted.
        long was = 0;
        for (const auto &old : before)
            was = old.tid == thread.tid ? old.switches : was;
        const double rate = double(thread.switches - was) / seconds;
        idle.wakeups += rate;
        // On Linux the main thread's id equals the process id.
        if (thread.tid == program.pid)
            idle.mainWakeups = rate;
        idle.threads += thread.name + " " + format("%.1f", rate) + "/s, ";
    }
    // Removes the ", " behind the last thread; the size check keeps the subtraction from going
    // below zero when there was none.
    if (idle.threads.size() > 2)
        idle.threads.resize(idle.threads.size() - 2);
    for (const auto &d : damage)
        idle.damagePx += long(d.area.width) * d.area.height;
    return idle;
}

void measureIdle(XScreen &x, const Options &options)
{
    const Idle tumblebox = idleOnce(x, options, options.tumblebox);
    const Idle floor = idleOnce(x, options, options.floor);
    const auto probe = runProbe(options, "--idle-ms " + std::to_string(IdleMs));
    std::printf("\nIdle: %d s with nothing rolling and the pointer off the window\n\n", IdleMs / 1000);
    std::printf(
        "| program   | wake-ups/s, all threads | main thread | main thread waits in | repainted | timer events/s |\n");
    std::printf(
        "|-----------|------------------------:|------------:|----------------------|----------:|---------------:|\n");
    std::printf("| tumblebox | %23.1f | %9.1f/s | %-20s | %6ld px | %14.1f |\n", tumblebox.wakeups,
                tumblebox.mainWakeups, tumblebox.wait.c_str(), tumblebox.damagePx,
                number(probe, "idle.timer_events_per_s"));
    std::printf("| floor     | %23.1f | %9.1f/s | %-20s | %6ld px | %14s |\n", floor.wakeups, floor.mainWakeups,
                floor.wait.c_str(), floor.damagePx, "-");
    std::printf("\nthreads: tumblebox: %s; floor: %s\n", tumblebox.threads.c_str(), floor.threads.c_str());
    // A timer armed but not yet due is a wake-up to come.
    const bool noTimer = tumblebox.wait.find("timeout=-1") != std::string::npos
                         || tumblebox.wait.find("no timeout") != std::string::npos;
    // Three conditions must hold together: no switch of the main thread, no timer event in the
    // probe, and a wait without a time limit. The rate must be exactly 0, as even one switch in 5
    // seconds gives 0.2.
    judge("zero own wake-ups while idle",
          format("%.1f/s on the main thread, %.1f timer events/s, ", tumblebox.mainWakeups,
                 number(probe, "idle.timer_events_per_s"))
              + "main thread in " + tumblebox.wait,
          tumblebox.mainWakeups == 0 && number(probe, "idle.timer_events_per_s") == 0 && noTimer);
}

// Returns the exit code for wrong usage, so that main can pass it straight on.
int usage(const char *self)
{
    std::fprintf(
        stderr,
        "usage: %s --tumblebox PATH --floor PATH --ticks PATH [--runs N] [--only startup|instructions|ticks|roll|idle] "
        "[--a11y-bus-launcher PATH] [--valgrind PATH] [--log FILE] [--trace]\n",
        self);
    return 2;
}

} // namespace

// Exits with 0 when the required targets hold, 1 when one is missed, and 2 when the options were
// wrong, a measurement threw or the self-check failed. A script can thus tell a slow program from
// a failed measurement.
int main(int argc, char *argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches none of the branches below and ends
        // in the usage text. Otherwise the next word is taken as the value, whatever it looks
        // like.
        const bool hasValue = i + 1 < argc;
        if (arg == "--tumblebox" && hasValue)
            options.tumblebox = argv[++i];
        else if (arg == "--floor" && hasValue)
            options.floor = argv[++i];
        else if (arg == "--ticks" && hasValue)
            options.ticks = argv[++i];
        else if (arg == "--log" && hasValue)
            options.log = argv[++i];
        else if (arg == "--runs" && hasValue)
            options.runs = std::max(1, std::stoi(argv[++i]));
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--only" && hasValue)
            options.only = argv[++i];
        else if (arg == "--a11y-bus-launcher" && hasValue)
            options.a11yLauncher = argv[++i];
        else if (arg == "--valgrind" && hasValue)
            options.valgrind = argv[++i];
        else
            return usage(argv[0]);
    }
    if (options.tumblebox.empty() || options.floor.empty() || options.ticks.empty())
        return usage(argv[0]);

    try {
        XScreen x;
        x.setTrace(options.trace);
        x.movePointer(x.screenWidth() - 1, x.screenHeight() - 1);
        // The Qt libraries loaded here are the ones both programs load.
        std::printf("Tumblebox benchmark: %ld cores, Qt %s, Xvfb %dx%d\n", sysconf(_SC_NPROCESSORS_ONLN), qVersion(),
                    x.screenWidth(), x.screenHeight());
        // Output to a file or pipe is buffered in full; flushing between the parts makes finished
        // tables visible while the next one runs, and keeps the text out of the copy a forked
        // child inherits.
        std::fflush(stdout);
        const auto part = [&](const char *name) { return options.only.empty() || options.only == name; };
        if (part("startup")) {
            measureStartup(x, options);
            if (!options.a11yLauncher.empty()) {
                // Lives until the end of this block, so the launcher runs during the second pass
                // only and is gone before the later parts.
                const AccessibilityBus bus(options);
                measureStartup(x, options, "with the accessibility bus launcher running");
            }
        }
        std::fflush(stdout);
        // Belongs to the startup part as well as being selectable alone, but in both cases takes
        // place only if --valgrind was given.
        if (!options.valgrind.empty() && (part("startup") || part("instructions")))
            measureInstructions(x, options);
        std::fflush(stdout);
        if (part("ticks"))
            measureTicks(options);
        std::fflush(stdout);
        if (part("roll"))
            measureRoll(x, options);
        std::fflush(stdout);
        if (part("idle"))
            measureIdle(x, options);
    } catch (const std::exception &error) {
        // A failure in any part skips the parts after it and the table of targets, since an
        // incomplete list could look like a pass.
        std::fprintf(stderr, "benchmark failed: %s\n", error.what());
        return 2;
    }

    std::printf("\nTargets\n\n| target | seen | holds |\n|---|---|---|\n");
    bool all = true;
    for (const Verdict &v : verdicts) {
        std::printf("| %s | %s | %s |\n", v.target.c_str(), v.seen.c_str(), v.holds ? "holds" : "MISSES");
        // The aim is reported, not required.
        all = all && (v.holds || v.target.find("(aim)") != std::string::npos);
    }
    // Checked before the verdicts: when the first-frame measure is in doubt, neither success nor a
    // missed target may be reported.
    if (measureFailed)
        return 2;
    return all ? 0 : 1;
}
