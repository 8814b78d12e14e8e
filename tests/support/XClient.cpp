/*
 * Launches the program and watches it from outside by running xdotool and import, one short
 * process per question. launch() has to succeed first: it stores the window id that geometry(),
 * toScreen() and othersShown() ask about. Places are asked for afresh each time, so they follow a
 * window that moves.
 */
#include "XClient.h"
#include "StopProcess.h"

#include "layout/WindowLayout.h"

#include <QColor>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

XClient::XClient() = default;

XClient::~XClient()
{
    stopProcess(m_process, 3000);
}

QString XClient::run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    // A tool that fails to start or takes over 15 s is not reported here: the caller gets what was
    // printed, often an empty string, which launch() takes as "no window yet".
    p.waitForFinished(15000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString XClient::xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

bool XClient::launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
                     const QString &workingDirectory)
{
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(workingDirectory);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10000))
        return false;
    // Long enough for a sanitized program beside two other suites (a single
    // screenshot took over 15 s there); a program that hangs still fails.
    constexpr qint64 Deadline = 60000;
    // One clock covers both waits: a window found after 20 s leaves 40 s for the painting.
    QElapsedTimer clock;
    clock.start();
    while (m_window.isEmpty() && clock.elapsed() < Deadline && m_process.state() == QProcess::Running) {
        const QString found = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_process.processId())});
        if (!found.isEmpty())
            m_window = found.split(QLatin1Char('\n')).first();
        else
            QThread::msleep(20);
    }
    if (m_window.isEmpty())
        return false;
    // Mapped is not yet painted: the first frame is there once ROLL shows its
    // red, away from its caption and its rounded corners.
    const qreal scale = environment.value(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1")).toDouble();
    const QRect roll = WindowLayout::RollRect;
    // Half the height in from the left and down from the top: for a ROLL 30 high, 15 and 15 from
    // its corner.
    const QPoint inRoll = roll.topLeft() + QPoint(roll.height(), roll.height()) / 2;
    while (clock.elapsed() < Deadline && m_process.state() == QProcess::Running) {
        // The layout is in unscaled units and the grab in screen pixels, so a point at (40, 60) is
        // looked up at (80, 120) under a scale factor of 2.
        if (grabScreen().pixelColor(geometry().topLeft() + inRoll * scale) == QColor(WindowLayout::RollColor))
            return true;
        QThread::msleep(20);
    }
    return false;
}

QRect XClient::geometryOf(const QString &window)
{
    // "--shell" prints X=, Y=, WIDTH=, HEIGHT= lines.
    const QString text = xdotool({"getwindowgeometry", "--shell", window});
    QRect r;
    // The lines may come in any order, since moving an edge here keeps the size and setting a size
    // keeps the top left. Without an answer the rectangle stays empty at (0, 0).
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const auto kv = line.split(QLatin1Char('='));
        if (kv.size() != 2)
            continue;
        const int v = kv[1].toInt();
        if (kv[0] == "X")
            r.moveLeft(v);
        else if (kv[0] == "Y")
            r.moveTop(v);
        else if (kv[0] == "WIDTH")
            r.setWidth(v);
        else if (kv[0] == "HEIGHT")
            r.setHeight(v);
    }
    return r;
}

QPoint XClient::toScreen(QPoint client) const
{
    return geometry().topLeft() + client;
}

QImage XClient::grabScreen()
{
    QProcess p;
    p.start(QStringLiteral("import"), {"-window", "root", "png:-"});
    p.waitForFinished(15000);
    // Output that is no PNG gives a null image.
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

QStringList XClient::othersShown() const
{
    const QString found = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_process.processId())});
    QStringList list = found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    list.removeAll(m_window);
    return list;
}

QString XClient::windowUnderPointer()
{
    const QString text = xdotool({"getmouselocation", "--shell"});
    static const QRegularExpression window(QStringLiteral("WINDOW=(\\d+)"));
    const auto match = window.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}
