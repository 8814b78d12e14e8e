#pragma once

#include <QString>
#include <QTest>

#include <cstddef>

// Canaries: rules of a desktop's own that the program lives with or works
// around, each a probe that says what it saw, and what to look at again
// should the rule no longer hold.
namespace Canaries {

template <typename Probe>
struct Rule
{
    const char *name;
    Probe probe;
    const char *meaning;
};

// A row a rule, by its index.
template <typename Probe, std::size_t N>
void addRows(const Rule<Probe> (&rules)[N])
{
    QTest::addColumn<int>("rule");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(rules[i].name) << int(i);
}

// What a failed row says: which desktop no longer does it, what was seen,
// and where to look.
inline QString noLonger(const QString &desktop, const QString &seen, const QString &meaning)
{
    return QStringLiteral("This %1 no longer does it (%2); see whether %3").arg(desktop, seen, meaning);
}

} // namespace Canaries
