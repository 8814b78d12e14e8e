/*
 * Runs one program at a time on the X screen: XClient launches it and finds its window, then
 * RollOnScreen reads pixels from that window's place.
 */
#include "ProgramOnX.h"

#include "XDisplay.h"

#include <QTest>

ProgramOnX::ProgramOnX(XDisplay &display)
    : m_display(display)
{
}

ProgramOnX::~ProgramOnX()
{
    stop();
}

bool ProgramOnX::start(const QString &program, const QProcessEnvironment &environment)
{
    stop();
    m_display.moveTo({5, 5});
    m_client = std::make_unique<XClient>();
    if (!m_client->launch(program, {}, environment))
        return false;
    m_frame = m_client->geometry();
    m_roll = std::make_unique<RollOnScreen>(m_display, window(), m_frame.topLeft());
    return QTest::qWaitFor([this] { return m_roll->rollIsRed(); }, 5000);
}

void ProgramOnX::stop()
{
    m_roll.reset();
    m_client.reset();
}

void ProgramOnX::follow()
{
    // Needed after a move: frame(), onScreen() and the roll's pixels use the stored place.
    m_frame = m_client->geometry();
    m_roll->moveTo(m_frame.topLeft());
}
