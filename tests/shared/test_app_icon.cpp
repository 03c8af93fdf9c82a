// The application's icon, drawn for the sizes title bars and task switchers ask for.
#include "shared/AppIcon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(AppIcon, DrawnForEachSizeWithAPictureAndATransparentGround)
{
    const QIcon icon = SpirexIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        // A picture of its own at that size, not a scaled one: some pixels opaque, the corners clear.
        const QImage img = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(size, size));
        int opaque = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                opaque += qAlpha(img.pixel(x, y)) > 200;
        EXPECT_GT(opaque, size * size / 8) << size;
        EXPECT_LT(opaque, size * size * 3 / 4) << size;
        for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << size;
    }
}

}  // namespace
