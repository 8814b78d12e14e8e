// Preloaded into the program by the tests that run it as a plain user: every message box made
// appends its text, one line, to the file TUMBLEBOX_BOX_TEXTS names, and is
// then made as before. A box's text is drawn, not sent: no X request carries it.
#include <QFile>
#include <QString>

#include <dlfcn.h>

#include <cstdlib>

class QWidget;

// QMessageBox(Icon, const QString &title, const QString &text, StandardButtons,
// QWidget *parent, Qt::WindowFlags): the enum and both flag sets pass as ints.
#define CONSTRUCTOR                                                                                                    \
    _ZN11QMessageBoxC1ENS_4IconERK7QStringS3_6QFlagsINS_14StandardButtonEEP7QWidgetS4_IN2Qt10WindowTypeEE
#define NAME_OF(symbol) #symbol
#define NAME(symbol) NAME_OF(symbol)

extern "C" void CONSTRUCTOR(void *box, int icon, const QString &title, const QString &text, int buttons,
                            QWidget *parent, int flags)
{
    if (const char *record = std::getenv("TUMBLEBOX_BOX_TEXTS")) {
        QFile file(QFile::decodeName(record));
        if (file.open(QIODevice::Append))
            file.write(text.toUtf8() + '\n');
    }
    using Real = void (*)(void *, int, const QString &, const QString &, int, QWidget *, int);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, NAME(CONSTRUCTOR)));
    real(box, icon, title, text, buttons, parent, flags);
}
