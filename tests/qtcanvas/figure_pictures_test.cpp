// Figure bitmaps, metafile pictures and the logo.
#include "qtcanvas/figure_pictures.h"

#include <gtest/gtest.h>

TEST(LogoPicture, ShowsTheLogoThreeQuartersOfACentimetreHigh) {
  const std::string png = LogoPng();
  ASSERT_GT(png.size(), 24u);
  const std::string pict = LogoPicture();
  EXPECT_EQ(pict.rfind("{\\pict\\pngblip\\picw552\\pich120\\pichgoal425\\picwgoal1955 ", 0), 0u);
}
