#include "platform/ResourceModule.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>

#include <memory>

namespace {

// The module is read into memory and registered from there, so a file replaced or removed while
// the program runs cannot pull the data from under the registered tree.
struct Module {
    QByteArray data;
};

QMutex& registryMutex()
{
    static QMutex m;
    return m;
}

QHash<quintptr, std::shared_ptr<Module>>& registry()
{
    static QHash<quintptr, std::shared_ptr<Module>> r;
    return r;
}

quintptr lastHandle = 0;

const uchar* bytes(const Module& m) { return reinterpret_cast<const uchar*>(m.data.constData()); }

// Resource names are plain words; anything else could reach outside the picture folder.
bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
    return plain.match(name).hasMatch();
}

} // namespace

quintptr LoadResourceModule(const QString& rccPath)
{
    QFile f(rccPath);
    if (rccPath.isEmpty() || !f.open(QIODevice::ReadOnly))
        return 0;
    auto module = std::make_shared<Module>();
    module->data = f.readAll();
    if (f.error() != QFileDevice::NoError || module->data.isEmpty())
        return 0;
    // Qt keeps the pointer, not a copy; the registry keeps the bytes alive until the module is freed.
    if (!QResource::registerResource(bytes(*module)))
        return 0;
    QMutexLocker lock(&registryMutex());
    const quintptr handle = ++lastHandle;
    registry().insert(handle, std::move(module));
    return handle;
}

void FreeResourceModule(quintptr handle)
{
    if (handle == 0)
        return;
    QMutexLocker lock(&registryMutex());
    const auto it = registry().find(handle);
    if (it == registry().end())
        return;
    QResource::unregisterResource(bytes(**it));
    registry().erase(it);
}

QImage LoadResourcePicture(const QString& name, const QSize& size)
{
    if (!isPlainName(name))
        return QImage();
    QFile f(QStringLiteral(":/pictures/%1.svg").arg(name));
    if (!f.open(QIODevice::ReadOnly))
        return QImage();
    QSvgRenderer renderer(f.readAll());
    if (!renderer.isValid())
        return QImage();
    const QSize target = size.isEmpty() ? renderer.defaultSize() : size;
    if (target.isEmpty())
        return QImage();
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QString LoadResourceDocument(int number)
{
    QFile f(QStringLiteral(":/docs/%1.html").arg(number));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
