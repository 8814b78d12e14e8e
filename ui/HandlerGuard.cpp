/*
 * Passes a handler's error text to the installed reporter, or to Qt's critical log when none is
 * set, and turns caught exceptions into such text.
 */
#include "ui/HandlerGuard.h"

#include <QtGlobal>

#include <stdexcept>

namespace {
HandlerGuard::Reporter g_reporter = nullptr;
} // namespace

void HandlerGuard::setReporter(Reporter reporter)
{
    g_reporter = reporter;
}

void HandlerGuard::report(const QString &message)
{
    if (message.isEmpty())
        return;
    if (g_reporter)
        g_reporter(message);
    else
        qCritical("%s", qUtf8Printable(message));
}

QString HandlerGuard::messageOf(std::exception_ptr error)
{
    try {
        // Rethrowing lets the catch clauses sort the error by type.
        std::rethrow_exception(error);
    } catch (const std::exception &thrown) {
        return QString::fromUtf8(thrown.what());
    } catch (...) {
        return tr("Unexpected error");
    }
}
