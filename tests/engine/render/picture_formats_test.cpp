/*
 * Encodes pictures at kMaxPictureSide and one pixel beyond it, as PNG and as JPEG, and checks that
 * the decoder refuses the larger ones.
 */
#include "engine/render/picture_formats.h"

#include <gtest/gtest.h>

namespace tavo {
namespace {

TEST(PictureFormats, APictureTooLargeOnEitherSideIsNotDecoded) {
    for (const auto encode : {EncodePng, EncodeJpeg}) {
        EXPECT_TRUE(DecodePicture(encode(Picture(kMaxPictureSide, 2))));
        EXPECT_FALSE(DecodePicture(encode(Picture(kMaxPictureSide + 1, 2))));
        EXPECT_FALSE(DecodePicture(encode(Picture(2, kMaxPictureSide + 1))));
    }
}

}  // namespace
}  // namespace tavo
