// Drives the shipped main window on the real timer and reports, as key=value
// lines, how its dice ticked, what each tick cost and what happens while idle.
#include "TickProbe.h"

#include "dice/Die.h"
#include "skin/ShapedButton.h"
#include "ui/TForm1.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int SettleMs = 1000;   // start-up and the first paint are over by then
constexpr int FinalTickMs = 300; // longer than the slowest period, so every die has settled

// CPU time used so far, meaningful here only as a difference of two readings.
// CLOCK_THREAD_CPUTIME_ID reads the calling thread, so both readings must be made on the UI
// thread.
std::int64_t cpuNs(clockid_t clock)
{
    timespec ts;
    clock_gettime(clock, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Nearest rank, without interpolation: of ten values, 50 gives rank 5 and so the fifth smallest,
// 99 gives 9.9 rounded up to the tenth, and 100 is the largest. The vector comes by value because
// it is sorted here; an empty one gives 0.
double percentile(std::vector<double> sorted, double p)
{
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    const size_t rank = size_t(std::max(1.0, std::ceil(p / 100.0 * double(sorted.size()))));
    return sorted[std::min(rank, sorted.size()) - 1];
}

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / double(values.size());
}

// Sent, not posted: the target's handlers have run by the time this returns, so a clock read next
// to the call brackets them. held is the state after the event, hence no button for a release.
void sendMouse(QWidget *target, QEvent::Type type)
{
    const QPointF local = QRectF(target->rect()).center();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// One step after another on a timer the probe owns, so its own waits are not counted.
class Steps
{
public:
    explicit Steps(TickProbe &probe)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        probe.ignore(&m_timer);
        // The step is moved out before it is called, because steps call after() themselves and
        // would otherwise overwrite the function they are running in. There is room for one
        // pending step; a second after() replaces the first.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { std::exchange(m_next, {})(); });
    }
    void after(int ms, std::function<void()> step)
    {
        m_next = std::move(step);
        m_timer.start(ms);
    }

private:
    QTimer m_timer;
    std::function<void()> m_next;
};

// The toolkit's own floor: one precise single-shot timer of the shortest
// period, restarted when its timeout is handled, as a die's ticker is.
void bareTimer(int holdMs)
{
    constexpr int Period = 10;
    auto *timer = new QTimer(qApp);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // Shared pointers, because the lambda outlives this call and its copied captures are const.
    auto errors = std::make_shared<std::vector<double>>();
    auto last = std::make_shared<std::int64_t>(-1);
    const std::int64_t end = TickProbe::nowNs() + std::int64_t(holdMs) * 1000000;
    QObject::connect(timer, &QTimer::timeout, [=] {
        const std::int64_t now = TickProbe::nowNs();
        // Lateness alone: a timeout 10.4 ms after the restart adds 0.4. The restart time is taken
        // after start(), so the handling before it is not in the figure.
        if (*last >= 0)
            errors->push_back(double(now - *last) / 1e6 - Period);
        if (now < end) {
            timer->start(Period);
            *last = TickProbe::nowNs();
            return;
        }
        std::printf("timer.intervals=%zu\ntimer.err_mean_ms=%.3f\ntimer.err_median_ms=%.3f\ntimer.err_p99_ms=%.3f\n"
                    "timer.err_max_ms=%.3f\n",
                    errors->size(), mean(*errors), percentile(*errors, 50), percentile(*errors, 99),
                    percentile(*errors, 100));
        QCoreApplication::quit();
    });
    timer->start(Period);
    *last = TickProbe::nowNs();
}

// Call it once the dice have settled, so that the final ticks are in the lists, and with the
// intervals they rolled at, since the periods are read from the dice here. Rates count the ticks
// up to the release, while CPU and die paint are shared among all of them.
void reportRoll(TickProbe &probe, const std::string &name, std::int64_t pressNs, std::int64_t releaseNs,
                std::int64_t threadCpu, std::int64_t processCpu)
{
    const std::array<Die *, 5> dice = Form1->dice();
    const double heldS = double(releaseNs - pressNs) / 1e9;
    std::vector<double> errors;
    std::vector<double> handling;
    long total = 0;
    for (int i = 0; i < 5; ++i) {
        const auto &ticks = probe.ticks[i];
        const double periodNs = double(dice[i]->interval()) * 1e6;
        std::vector<double> own;
        long whileHeld = 0;
        for (size_t k = 0; k < ticks.size(); ++k) {
            handling.push_back(double(ticks[k].endNs - ticks[k].startNs) / 1e6);
            // A settling tick after the release stays out of the rate: 50 ticks in a 5 s hold and
            // one after it give ticks=51 but per_s=10.00.
            if (ticks[k].startNs <= releaseNs)
                ++whileHeld;
            if (k == 0)
                continue;
            // The wait restarts when the previous tick's handling ends.
            const double nominal = periodNs + double(ticks[k - 1].endNs - ticks[k - 1].startNs);
            // With a period of 100 ms and 2 ms spent in the previous tick, starts 102.5 ms apart
            // are 0.5 ms late; a negative value is early.
            own.push_back((double(ticks[k].startNs - ticks[k - 1].startNs) - nominal) / 1e6);
        }
        total += long(ticks.size());
        // Pooled from each die's own gaps, never across dice: five dice with ten ticks each give
        // ticks=50 and intervals=45.
        errors.insert(errors.end(), own.begin(), own.end());
        std::printf("%s.die%d.name=%s\n%s.die%d.period_ms=%u\n%s.die%d.ticks=%zu\n%s.die%d.per_s=%.2f\n"
                    "%s.die%d.err_mean_ms=%.3f\n%s.die%d.err_p99_ms=%.3f\n",
                    name.c_str(), i + 1, qPrintable(dice[i]->objectName()), name.c_str(), i + 1, dice[i]->interval(),
                    name.c_str(), i + 1, ticks.size(), name.c_str(), i + 1, double(whileHeld) / heldS, name.c_str(),
                    i + 1, mean(own), name.c_str(), i + 1, percentile(own, 99));
    }
    const char *n = name.c_str();
    std::printf("%s.held_s=%.3f\n%s.ticks=%ld\n%s.intervals=%zu\n", n, heldS, n, total, n, errors.size());
    std::printf("%s.err_mean_ms=%.3f\n%s.err_median_ms=%.3f\n%s.err_p99_ms=%.3f\n%s.err_max_ms=%.3f\n", n, mean(errors),
                n, percentile(errors, 50), n, percentile(errors, 99), n, percentile(errors, 100));
    std::printf("%s.handling_us=%.2f\n", n, mean(handling) * 1000);
    // The CPU figures take in the press, the release and the settling wait, not just the
    // callbacks: 7000000 ns over 100 ticks prints 70.00.
    std::printf("%s.cpu_main_us_per_tick=%.2f\n%s.cpu_process_us_per_tick=%.2f\n", n,
                total ? double(threadCpu) / 1e3 / double(total) : 0.0, n,
                total ? double(processCpu) / 1e3 / double(total) : 0.0);
    std::printf("%s.die_paint_px_per_tick=%.1f\n%s.other_paint_px=%lld\n%s.largest_paint_px=%lld\n", n,
                total ? double(probe.diePaintArea) / double(total) : 0.0, n, (long long)probe.otherPaintArea, n,
                (long long)probe.largestPaint);
}

} // namespace

int main(int argc, char *argv[])
{
    std::string mode;
    int ms = 5000;
    bool hidden = false; // diagnosis: the same ticks with no window to paint
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version") {
            std::printf("qt=%s\n", qVersion());
            return 0;
        }
        if (arg == "--hidden")
            hidden = true;
        // An option at the end with no value is passed over, like an unknown word. The last one
        // given wins, so --roll after --idle-ms changes the mode but keeps its time.
        if ((arg == "--roll" || arg == "--idle-ms" || arg == "--hold-ms") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--roll")
                mode = value;
            else if (arg == "--idle-ms")
                mode = "idle", ms = std::stoi(value);
            else
                ms = std::stoi(value);
        }
    }
    if (mode != "ones" && mode != "start" && mode != "idle" && mode != "timer") {
        std::fprintf(stderr, "usage: %s --roll ones|start|timer [--hold-ms N] [--hidden] | --idle-ms N | --version\n",
                     argv[0]);
        return 2;
    }
    // Decided before the probe is made, since a process may have just one application object at a
    // time; this mode needs no window.
    if (mode == "timer") {
        QCoreApplication app(argc, argv);
        bareTimer(ms);
        return app.exec();
    }

    TickProbe probe(argc, argv);
    probe.createForms();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().bottomRight()); // off the window, so no hint shows
    probe.watch(Form1->dice());
    // geometry() is relative to the button's parent, while notify() compares in window
    // coordinates, so it is moved by the parent's place in the window.
    probe.exempt
        = Form1->fcShapeBtn1->geometry().translated(Form1->fcShapeBtn1->parentWidget()->mapTo(Form1, QPoint(0, 0)));
    if (!hidden)
        Form1->show();

    Steps steps(probe);
    // The steps hold these by reference, which works because they run inside exec() below, before
    // main returns.
    std::int64_t pressNs = 0, releaseNs = 0, thread0 = 0, process0 = 0;
    if (mode == "idle") {
        steps.after(SettleMs, [&] {
            probe.clear();
            pressNs = TickProbe::nowNs();
            thread0 = cpuNs(CLOCK_THREAD_CPUTIME_ID);
            steps.after(ms, [&] {
                const double s = double(TickProbe::nowNs() - pressNs) / 1e9;
                std::printf(
                    "idle.seconds=%.3f\nidle.timer_events_per_s=%.2f\nidle.paint_px=%lld\nidle.cpu_main_us=%.1f\n", s,
                    double(probe.timerEvents) / s, (long long)(probe.diePaintArea + probe.otherPaintArea),
                    double(cpuNs(CLOCK_THREAD_CPUTIME_ID) - thread0) / 1e3);
                std::string receivers;
                for (const auto &[name, count] : probe.timerReceivers)
                    receivers += name + ":" + std::to_string(count) + " ";
                std::printf("idle.timer_receivers=%s\n", receivers.c_str());
                QCoreApplication::quit();
            });
        });
    } else {
        // Faces set for the roll are painted before the count starts.
        steps.after(SettleMs, [&] {
            if (mode == "ones") {
                for (Die *die : Form1->dice())
                    die->setValue(1);
            }
            steps.after(SettleMs / 5, [&] {
                // The old counts go first, then the CPU clocks are read, then the time, so the
                // work of the press itself is charged to the roll.
                probe.clear();
                thread0 = cpuNs(CLOCK_THREAD_CPUTIME_ID);
                process0 = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
                pressNs = TickProbe::nowNs();
                sendMouse(Form1->fcShapeBtn1, QEvent::MouseButtonPress);
                steps.after(ms, [&] {
                    sendMouse(Form1->fcShapeBtn1, QEvent::MouseButtonRelease);
                    releaseNs = TickProbe::nowNs();
                    // A die whose Rotate goes off finishes the wait it is in and ticks once more
                    // before it drops its ticker, so the report waits for that.
                    steps.after(FinalTickMs, [&] {
                        reportRoll(probe, mode, pressNs, releaseNs, cpuNs(CLOCK_THREAD_CPUTIME_ID) - thread0,
                                   cpuNs(CLOCK_PROCESS_CPUTIME_ID) - process0);
                        QCoreApplication::quit();
                    });
                });
            });
        });
    }
    probe.exec();
    std::fflush(stdout);
    return 0;
}
