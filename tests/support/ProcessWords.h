#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTest>

// What a test's own helper program has said on its output so far: each says
// a word as a thing happens to it ("press", "asked").
class ProcessWords
{
public:
    // Reads what has come, waiting up to waitMs for more.
    void take(QProcess &process, int waitMs)
    {
        process.waitForReadyRead(waitMs);
        m_said += process.readAllStandardOutput();
    }
    bool has(const char *word) const { return m_said.contains(word); }
    // Whether the program has said the word, or says it within waitMs.
    bool heard(QProcess &process, const char *word, int waitMs)
    {
        return QTest::qWaitFor(
            [&] {
                take(process, 20);
                return has(word);
            },
            waitMs);
    }
    void clear() { m_said.clear(); }

private:
    QByteArray m_said;
};
