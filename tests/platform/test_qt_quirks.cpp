// Canaries: each row shows that a behaviour of this Qt, which the program works
// around, still happens, or, where the program checks for it, that it happens
// just where the workaround is taken. A row that fails names the workaround.
// Each row runs on the one platform where it shows; the suite runs both.
#include "layout/WindowLayout.h"
#include "ui/WindowIconEngine.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <optional>

namespace {

// Each probe says whether the behaviour happens, or nothing when it could not
// look, and what it saw. With counter, it looks the same way at a case where
// the behaviour cannot show, and must say no there: a probe that says yes
// whatever happens tells nothing.
using Probe = std::optional<bool> (*)(QString &seen, bool counter);

// Qt's own tip timing, asked for the hint pauses the balloons keep.
class HintPauseStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return 500;
        if (hint == SH_ToolTip_FallAsleepDelay)
            return 2500;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QList<int> applicationTimerIntervals()
{
    QList<int> intervals;
    for (const QAbstractEventDispatcher::TimerInfo &timer :
         QAbstractEventDispatcher::instance()->registeredTimers(qApp))
        intervals << timer.interval;
    return intervals;
}

QString listed(const QList<int> &values)
{
    QStringList out;
    for (int value : values)
        out << QString::number(value);
    return out.join(QLatin1String(", "));
}

std::optional<bool> menuChoosesOnAReleaseItNeverSawPressed(QString &seen, bool counter)
{
    QWidget below;
    below.resize(200, 200);
    below.show();
    if (!QTest::qWaitForWindowExposed(&below))
        return seen = QStringLiteral("the window under the menu never showed"), std::nullopt;
    // The button goes down before the menu exists, as a right press that opens it.
    QTest::mousePress(below.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));

    QMenu menu;
    QAction *entry = menu.addAction(QStringLiteral("entry"));
    QSignalSpy chosen(&menu, &QMenu::triggered);
    menu.popup(below.mapToGlobal(QPoint(50, 50)));
    if (!QTest::qWaitForWindowExposed(&menu))
        return seen = QStringLiteral("the menu never showed"), std::nullopt;
    // The counter case lets go beside the menu, on no entry.
    const QPoint at = counter ? QPoint(-20, -20) : menu.actionGeometry(entry).center();
    QTest::mouseRelease(menu.windowHandle(), Qt::LeftButton, {}, at);
    seen = QStringLiteral("%1 entries chosen").arg(chosen.count());
    return chosen.count() == 1;
}

std::optional<bool> tooltipShortPauseIsFixedAt20ms(QString &seen, bool counter)
{
    HintPauseStyle style;
    QWidget hinted;
    hinted.setStyle(&style);
    hinted.setToolTip(QStringLiteral("tip"));
    hinted.resize(200, 200);
    hinted.show();
    if (!QTest::qWaitForWindowExposed(&hinted))
        return seen = QStringLiteral("the window never showed"), std::nullopt;
    QTest::mouseMove(hinted.windowHandle(), QPoint(50, 50));
    // The counter case looks before any tip shows: the pause is the style's then.
    if (counter) {
        const QList<int> intervals = applicationTimerIntervals();
        seen = QStringLiteral("before any tip, the application's timers run %1 ms").arg(listed(intervals));
        return intervals.contains(20) && !intervals.contains(500);
    }
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }))
        return seen = QStringLiteral("Qt's tip never showed"), std::nullopt;
    // While a tip shows, the pause before the next one is Qt's short one.
    QTest::mouseMove(hinted.windowHandle(), QPoint(60, 60));
    const QList<int> intervals = applicationTimerIntervals();
    QToolTip::hideText();
    seen = QStringLiteral("the application's timers run %1 ms").arg(listed(intervals));
    return intervals.contains(20) && !intervals.contains(500);
}

std::optional<bool> regionFromBitmapIgnoresPixelRatio(QString &seen, bool counter)
{
    // The counter case is a mask at ratio 1, where pixels and points agree.
    const int ratio = counter ? 1 : 2;
    QImage picture(QSize(20, 10) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    picture.setDevicePixelRatio(ratio);
    const QBitmap mask = QBitmap::fromImage(picture.createAlphaMask());
    const QRect bounds = QRegion(mask).boundingRect();
    seen = QStringLiteral("a 20 x 10 mask at ratio %1 gives a %2 x %3 region")
               .arg(mask.devicePixelRatio())
               .arg(bounds.width())
               .arg(bounds.height());
    return mask.devicePixelRatio() == 2 && bounds.size() == QSize(40, 20);
}

// How often each thread of Qt's pools has run, by its id; the threads know
// themselves by name.
QMap<QString, qint64> pooledThreads()
{
    QMap<QString, qint64> runs;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QLatin1String("/comm")));
        QFile status(tasks.filePath(task + QLatin1String("/status")));
        if (!name.open(QIODevice::ReadOnly) || !name.readAll().startsWith("Thread (pooled)")
            || !status.open(QIODevice::ReadOnly))
            continue;
        qint64 switches = 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.contains("ctxt_switches:"))
                switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        runs.insert(task, switches);
    }
    return runs;
}

// Whether job, run on the main thread, set threads of Qt's pools going: new
// ones, or idle ones woken, since an earlier picture may have left some.
std::optional<bool> startsThreadPool(const std::function<void()> &job, QString &seen)
{
    // Threads still going back to sleep from earlier work would look woken.
    QMap<QString, qint64> before = pooledThreads();
    if (!QTest::qWaitFor([&] {
            QTest::qSleep(50);
            const QMap<QString, qint64> now = pooledThreads();
            const bool idle = now == before;
            before = now;
            return idle;
        }))
        return seen = QStringLiteral("the pool's threads never went idle"), std::nullopt;
    job();
    const QMap<QString, qint64> after = pooledThreads();
    int ran = 0;
    for (auto thread = after.cbegin(); thread != after.cend(); ++thread)
        ran += before.value(thread.key(), -1) != thread.value();
    seen = QStringLiteral("%1 of %2 pool threads ran").arg(ran).arg(after.size());
    return ran > 0;
}

// The counter cases take a small picture, which Qt converts and paints on the calling thread alone.
QImage windowSizedPicture(bool counter)
{
    QImage picture(counter ? QSize(16, 16) : WindowLayout::StoredClientSize, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 0, 128));
    return picture;
}

std::optional<bool> convertingWindowSizedPictureStartsThreads(QString &seen, bool counter)
{
    const QImage picture = windowSizedPicture(counter);
    return startsThreadPool([&] { QImage converted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied); },
                            seen);
}

std::optional<bool> paintingWindowSizedPixmapStartsThreads(QString &seen, bool counter)
{
    // As the logo's window paints: its see-through picture straight onto a 24-bit window.
    const QPixmap picture
        = QPixmap::fromImage(windowSizedPicture(counter).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QImage window(picture.size(), QImage::Format_RGB32);
    return startsThreadPool(
        [&] {
            QPainter painter(&window);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawPixmap(0, 0, picture);
        },
        seen);
}

std::optional<bool> fileNameNotUtf8IsLostInQString(QString &seen, bool counter)
{
    // The counter case is a name in plain ASCII.
    const QByteArray name(counter ? "cafe" : "caf\xe9");
    const QByteArray back = QFile::encodeName(QFile::decodeName(name));
    seen = QStringLiteral("\"%1\" comes back as %2 bytes")
               .arg(QString::fromLatin1(name.toPercentEncoding()))
               .arg(back.size());
    return back != name;
}

std::optional<bool> messageBoxCentresForAGuessedFrame(QString &seen, bool counter)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("title"), QStringLiteral("text"), QMessageBox::Ok);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        return seen = QStringLiteral("the box never showed"), std::nullopt;
    // The counter case centres the box itself once shown, as HelpBox does.
    if (counter) {
        const QPoint centred = box.screen()->geometry().center() - box.rect().center();
        box.move(centred);
        if (!QTest::qWaitFor([&] { return box.pos() == centred; }))
            return seen = QStringLiteral("the box never moved"), std::nullopt;
    }
    // With no window manager there is no frame: what Qt allowed for shows as the box sitting high.
    const QPoint off = box.frameGeometry().center() - box.screen()->geometry().center();
    seen = QStringLiteral("its centre lies %1, %2 from the screen's").arg(off.x()).arg(off.y());
    return box.frameGeometry() == box.geometry() && off.y() < -1;
}

// Lists one 16 x 16 picture and writes down each size it is asked for.
class IconRequests : public QIconEngine
{
public:
    explicit IconRequests(QList<QSize> &asked)
        : m_asked(asked)
    {
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal) override
    {
        m_asked << size;
        QPixmap picture(size);
        picture.fill(Qt::red);
        return picture;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16)}; }
    void paint(QPainter *, const QRect &, QIcon::Mode, QIcon::State) override {}
    QIconEngine *clone() const override { return new IconRequests(m_asked); }

private:
    QList<QSize> &m_asked;
};

std::optional<bool> x11WindowIconAskedAtScaledSize(QString &seen, bool counter)
{
    QWidget window;
    // The counter case gives the icon to a window not yet made on the screen, which asks for none.
    if (!counter) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return seen = QStringLiteral("the window never showed"), std::nullopt;
    }
    QList<QSize> asked;
    window.setWindowIcon(QIcon(new IconRequests(asked)));
    QStringList sizes;
    for (QSize size : asked)
        sizes << QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    seen = QStringLiteral("at scale %1, the 16 x 16 picture asked for as %2")
               .arg(window.devicePixelRatio())
               .arg(sizes.join(QLatin1String(", ")));
    if (!counter && (window.devicePixelRatio() != 2 || asked.isEmpty()))
        return std::nullopt;
    return window.devicePixelRatio() == 2 && asked.contains(QSize(32, 32));
}

struct Quirk
{
    const char *name;
    Probe probe;
    const char *canGo;
    // Where the behaviour shows reliably: most offscreen; what depends on the
    // window system on the suite's X screen, which has no window manager.
    const char *platform = "offscreen";
    // Where the behaviour is gone in a later Qt, the program's own check of
    // whether it takes the workaround here; else it always does.
    bool (*workedAround)() = nullptr;
};

// Every row names the behaviour; canGo says which workaround ends with it.
// Where the program checks, the row shows both sides: the behaviour happens
// where the workaround is taken, and does not where the plain path is.
const Quirk Quirks[] = {
    {"QMenu chooses on the release of a button held before it opened", menuChoosesOnAReleaseItNeverSawPressed,
     "PopupMenu's check of the buttons held at opening (ui/PopupMenu.cpp)"},
    {"Qt's short tooltip pause is 20 ms, whatever the style says", tooltipShortPauseIsFixedAt20ms,
     "BalloonHints' own timers in place of Qt's tip timing (ui/BalloonHints.h)"},
    {"QRegion(QBitmap) ignores the device pixel ratio", regionFromBitmapIgnoresPixelRatio,
     "masks made only from pictures at their logical size (ui/ImageForm.cpp, ui/BalloonLayout.cpp)"},
    {"converting a window-sized picture starts Qt's thread pool", convertingWindowSizedPictureStartsThreads,
     "the key taken out by hand in one pass (assets/SkinPicture.cpp, replaced())"},
    {"painting a window-sized pixmap starts Qt's thread pool", paintingWindowSizedPixmapStartsThreads,
     "the logo's window painted in bands (ui/ImageForm.cpp, PaintBandArea)"},
    {"a file name that is not UTF-8 does not survive QString", fileNameNotUtf8IsLostInQString,
     "the program's folder read as bytes from /proc/self/exe, not applicationDirPath() (weblink/HomePageLink.cpp), "
     "if applicationDirPath() also gives a folder past PATH_MAX"},
    {"QMessageBox centres itself allowing for a frame it guesses", messageBoxCentresForAGuessedFrame,
     "HelpBox centring itself once shown (ui/HelpBox.cpp)", "xcb"},
    {"Qt's X11 window asks for its icon's sizes times the screen's scale", x11WindowIconAskedAtScaledSize,
     "WindowIconEngine::scaledPixmap dividing by the scale (ui/WindowIconEngine.cpp)", "xcb",
     WindowIconEngine::sizesComeScaled},
};

} // namespace

class TestQtQuirks : public QObject
{
    Q_OBJECT

private slots:
    // A row on a platform the suite never runs would silently never run.
    void everyRowRunsOnAPlatformOfTheSuite()
    {
        const QStringList platforms{QStringLiteral("offscreen"), QStringLiteral("xcb")};
        QVERIFY(platforms.contains(QGuiApplication::platformName()));
        for (const Quirk &quirk : Quirks)
            QVERIFY2(platforms.contains(QLatin1String(quirk.platform)),
                     qPrintable(QStringLiteral("%1: \"%2\"")
                                    .arg(QLatin1String(quirk.name), QLatin1String(quirk.platform))));
    }

    void happensWhereWorkedAround_data()
    {
        QTest::addColumn<int>("quirk");
        for (int i = 0; i < int(std::size(Quirks)); ++i) {
            if (QGuiApplication::platformName() == QLatin1String(Quirks[i].platform))
                QTest::newRow(Quirks[i].name) << i;
        }
    }
    void happensWhereWorkedAround()
    {
        QFETCH(int, quirk);
        const Quirk &row = Quirks[quirk];
        QString seen;
        const std::optional<bool> happens = row.probe(seen, false);
        QVERIFY2(happens.has_value(), qPrintable(QStringLiteral("The probe could not look: %1").arg(seen)));
        const QString qt = QLatin1String(qVersion());
        if (!row.workedAround || row.workedAround()) {
            QVERIFY2(*happens, qPrintable(QStringLiteral("This Qt (%1) no longer shows it (%2); see whether this can go: %3")
                                              .arg(qt, seen, QLatin1String(row.canGo))));
        } else {
            QVERIFY2(!*happens,
                     qPrintable(QStringLiteral("The program leaves out %1 on this Qt (%2), which still shows it (%3)")
                                    .arg(QLatin1String(row.canGo), qt, seen)));
        }
    }

    // Each probe also says no, where the behaviour cannot show.
    void probeCanSayNo_data() { happensWhereWorkedAround_data(); }
    void probeCanSayNo()
    {
        QFETCH(int, quirk);
        QString seen;
        QVERIFY2(Quirks[quirk].probe(seen, true) == false,
                 qPrintable(QStringLiteral("The probe says yes even where it cannot happen (%1)").arg(seen)));
    }
};

QTEST_MAIN(TestQtQuirks)
#include "test_qt_quirks.moc"
