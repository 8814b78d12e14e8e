#include "XClient.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

XClient::XClient() = default;

XClient::~XClient()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString XClient::run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(15000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QString XClient::xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

bool XClient::launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000 && m_process.state() == QProcess::Running) {
        const QString found = xdotool({"search", "--onlyvisible", "--pid", QString::number(m_process.processId())});
        if (!found.isEmpty()) {
            m_window = found.split(QLatin1Char('\n')).first();
            QThread::msleep(200); // let the first paint land before anyone looks
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

QRect XClient::geometry() const
{
    // "eval" prints X=, Y=, WIDTH=, HEIGHT= lines.
    const QString text = xdotool({"getwindowgeometry", "--shell", m_window});
    QRect r;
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
    return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

QString XClient::windowUnderPointer()
{
    const QString text = xdotool({"getmouselocation", "--shell"});
    static const QRegularExpression window(QStringLiteral("WINDOW=(\\d+)"));
    const auto match = window.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}
