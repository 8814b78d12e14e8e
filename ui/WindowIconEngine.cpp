/*
 * Serves a window icon from named built-in pictures, reading one only when a pixmap is asked for.
 * addPicture keeps names and sizes in two parallel lists ordered by width, and pick relies on that
 * order to choose the picture behind pixmap, actualSize and paint. scaledPixmap must know whether
 * the size it receives was already multiplied by the scale, which a probe engine finds out once
 * per run.
 */
#include "ui/WindowIconEngine.h"

#include "assets/BuiltInPicture.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

void WindowIconEngine::addPicture(QSize size, const QString &name)
{
    const auto at = std::find_if(m_sizes.cbegin(), m_sizes.cend(), [&](QSize s) { return s.width() > size.width(); });
    // Turned into an index before the inserts, because inserting into m_sizes invalidates the
    // iterator.
    const qsizetype index = at - m_sizes.cbegin();
    m_pictures.insert(index, name);
    m_sizes.insert(index, size);
}

qsizetype WindowIconEngine::pick(const QSize &size) const
{
    for (qsizetype i = 0; i < m_sizes.size(); ++i) {
        if (m_sizes.at(i).width() >= size.width() && m_sizes.at(i).height() >= size.height())
            return i;
    }
    return m_sizes.size() - 1;
}

QSize WindowIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const qsizetype i = pick(size);
    if (i < 0)
        return {};
    // Pictures are shrunk but not enlarged: asked for 64 by 64 with 48 by 48 the largest, this
    // gives 48 by 48.
    return m_sizes.at(i).boundedTo(size);
}

QPixmap WindowIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const qsizetype i = pick(size);
    if (i < 0)
        return {};
    QImage picture = BuiltInPicture::read(m_pictures.at(i));
    const QSize wanted = actualSize(size, mode, state);
    if (picture.size() != wanted)
        picture = picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(picture);
}

QPixmap WindowIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (scale <= 1 || !sizesComeScaled())
        return pixmap(size, mode, state);
    // Undoes the multiplication: 32 by 32 at scale 2 looks up 16 by 16.
    return pixmap((QSizeF(size) / scale).toSize(), mode, state);
}

namespace {

// Writes down the size it is asked for, and draws nothing.
class SizeWitness : public QIconEngine
{
public:
    explicit SizeWitness(QSize &asked)
        : m_asked(asked)
    {
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode, QIcon::State, qreal) override
    {
        m_asked = size;
        return {};
    }
    void paint(QPainter *, const QRect &, QIcon::Mode, QIcon::State) override {}
    QIconEngine *clone() const override { return new SizeWitness(m_asked); }

private:
    QSize &m_asked;
};

} // namespace

bool WindowIconEngine::sizesComeScaled()
{
    static const bool scaled = [] {
        QSize asked;
        (void)QIcon(new SizeWitness(asked)).pixmap(QSize(1, 1), 2.0);
        // A 1 by 1 request at scale 2 reaches the witness as 2 by 2 only if QIcon multiplies
        // first.
        return asked == QSize(2, 2);
    }();
    return scaled;
}

QList<QSize> WindowIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return m_sizes;
}

void WindowIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap shown = pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state);
    painter->drawPixmap(rect, shown);
}

QIconEngine *WindowIconEngine::clone() const
{
    return new WindowIconEngine(*this);
}

QString WindowIconEngine::key() const
{
    return QStringLiteral("WindowIconEngine");
}
