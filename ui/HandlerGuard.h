#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>

// Where an error in an event handler goes. Qt's dispatch is not exception-safe,
// so a handler that can fail runs inside run(), at its own edge: the error it
// returns, or anything it throws, is reported to the application object,
// which shows it; the event loop goes on.
class HandlerGuard
{
    Q_DECLARE_TR_FUNCTIONS(HandlerGuard)

public:
    // The application object installs its error box here; nullptr removes it.
    using Reporter = void (*)(const QString &message);
    static void setReporter(Reporter reporter);

    // An empty message is no error.
    static void report(const QString &message);

    // handler returns its error as a QString, empty when it did its work.
    template <typename Handler>
    static void run(Handler &&handler) noexcept
    {
        try {
            report(handler());
        } catch (...) {
            report(messageOf(std::current_exception()));
        }
    }

    static QString messageOf(std::exception_ptr error);
};
