#include "shared/PluginResources.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <dlfcn.h>
#include <link.h>

namespace {

constexpr char kMagic[16] = {'\x7F', 'S', 'P', 'I', 'R', 'E', 'X', '-', 'R', 'E', 'S', 'O', 'U', 'R', 'C', 'E'};
constexpr qsizetype kHeader = 24;

// The search reads a module's mapped segments byte by byte, across the objects the compiler laid
// there and the gaps between them: AddressSanitizer would take every read past a string that
// happens to start like a block for an overflow. These readers are left out of its checks (and
// compare without memcmp, which it watches); the search itself keeps within the segment.
#define SPIREX_READS_MAPPED_IMAGE __attribute__((no_sanitize("address")))

SPIREX_READS_MAPPED_IMAGE quint32 ReadLE32(const char* p)
{
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uchar>(p[i]);
    return v;
}

SPIREX_READS_MAPPED_IMAGE quint32 ReadBE32(const char* p)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<uchar>(p[i]);
    return v;
}

// A Qt binary resource file whose header points inside its own bytes.
SPIREX_READS_MAPPED_IMAGE bool LooksLikeRcc(QByteArrayView rcc)
{
    if (rcc.size() < 20 || ReadBE32(rcc.data()) != 0x71726573) // "qres"
        return false;
    const quint32 version = ReadBE32(rcc.data() + 4);
    if (version < 1 || version > 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (ReadBE32(rcc.data() + 8 + 4 * i) >= static_cast<quint32>(rcc.size()))
            return false;
    return true;
}

struct SegmentSearch {
    const void* address = nullptr;
    QByteArrayView found;
};

bool Inside(const dl_phdr_info* info, const void* address)
{
    const auto a = reinterpret_cast<ElfW(Addr)>(address);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD)
            continue;
        const ElfW(Addr) start = info->dlpi_addr + ph.p_vaddr;
        if (a >= start && a < start + ph.p_memsz)
            return true;
    }
    return false;
}

int SearchModule(dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<SegmentSearch*>(data);
    if (!Inside(info, search->address))
        return 0;
    for (int i = 0; i < info->dlpi_phnum && search->found.isEmpty(); ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_R))
            continue;
        const auto* start = reinterpret_cast<const char*>(info->dlpi_addr + ph.p_vaddr);
        search->found = FindResourceBlock(QByteArrayView(start, static_cast<qsizetype>(ph.p_filesz)));
    }
    return 1;
}

} // namespace

SPIREX_READS_MAPPED_IMAGE QByteArrayView FindResourceBlock(QByteArrayView bytes)
{
    const QByteArrayView magic(kMagic, sizeof kMagic);
    for (qsizetype at = bytes.indexOf(magic); at >= 0; at = bytes.indexOf(magic, at + 1)) {
        if (bytes.size() - at < kHeader)
            break;
        const char* p = bytes.data() + at;
        const quint32 n = ReadLE32(p + 16);
        if (ReadLE32(p + 20) != ~n || static_cast<qsizetype>(n) > bytes.size() - at - kHeader)
            continue;
        const QByteArrayView rcc(p + kHeader, static_cast<qsizetype>(n));
        if (LooksLikeRcc(rcc))
            return rcc;
    }
    return {};
}

QByteArrayView ModuleResourceBlock(const void* addressInModule)
{
    SegmentSearch search;
    search.address = addressInModule;
    if (addressInModule != nullptr)
        dl_iterate_phdr(SearchModule, &search);
    return search.found;
}

TResourceBlock::TResourceBlock(QByteArrayView rcc)
{
    if (!LooksLikeRcc(rcc))
        return;
    FData = reinterpret_cast<const uchar*>(rcc.data());
    // Named by the block's address: unique among the blocks registered at one time, whichever
    // module (host or library) registers it.
    FRoot = QStringLiteral("/spm-%1").arg(reinterpret_cast<quintptr>(FData), 0, 16);
    FRegistered = QResource::registerResource(FData, FRoot);
}

TResourceBlock::~TResourceBlock()
{
    if (FRegistered)
        QResource::unregisterResource(FData, FRoot);
}

QString TResourceBlock::Path(const QString& name) const
{
    return FRegistered ? QLatin1Char(':') + FRoot + QLatin1Char('/') + name : QString();
}

QByteArray TResourceBlock::Data(const QString& name) const
{
    if (!FRegistered)
        return {};
    QFile f(Path(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QImage TResourceBlock::Picture(const QString& name, const QSize& size) const
{
    const QByteArray bytes = Data(name);
    if (bytes.isEmpty())
        return {};
    if (bytes.contains("<svg")) {
        QSvgRenderer svg(bytes);
        if (!svg.isValid())
            return {};
        const QSize s = size.isEmpty() ? svg.defaultSize() : size;
        QImage image(s, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        return image;
    }
    QImage image = QImage::fromData(bytes);
    if (!image.isNull() && !size.isEmpty() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}
