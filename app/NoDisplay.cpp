#include "app/NoDisplay.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

struct Held
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

std::mutex g_lock;
QList<Held> g_held;
QtMessageHandler g_previous = nullptr;

void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    std::lock_guard guard(g_lock);
    if (type != QtFatalMsg) {
        g_held.append({type, context.file, context.function, context.category, context.line, text});
        return;
    }
    // The only fatal message while connecting: no platform could start. Each
    // platform tried has said why, with the display's name: xcb in its own
    // category, Wayland's connection in none.
    QStringList reasons;
    for (const Held &m : std::as_const(g_held)) {
        const bool platform
            = m.category.isEmpty() || (m.category.startsWith("qt.qpa.") && m.category != "qt.qpa.plugin");
        if (platform && !reasons.contains(m.text.trimmed()))
            reasons << m.text.trimmed();
    }
    QByteArray line("tumblebox: cannot reach a display to show the window on");
    if (!reasons.isEmpty())
        line += " (" + reasons.join(QStringLiteral("; ")).toLocal8Bit() + ")";
    line += "\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    // Nothing is made yet, so nothing is lost by leaving at once.
    ::_exit(NoDisplay::ExitCode);
}

} // namespace

void NoDisplay::watch()
{
    g_previous = qInstallMessageHandler(hold);
}

void NoDisplay::connected()
{
    QList<Held> held;
    {
        std::lock_guard guard(g_lock);
        qInstallMessageHandler(g_previous);
        held.swap(g_held);
    }
    for (const Held &m : held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        if (g_previous)
            g_previous(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(m.type, context, m.text)));
    }
}
