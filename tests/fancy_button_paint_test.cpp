#include "fancy_button_host.h"

#include <gtest/gtest.h>

namespace {

TEST(FancyButtonPaintTest, Smoke) {
    ButtonHost host(467, 25);
    host.button->SetEnabled(false);
    host.button->SetButtonColor(0xC8D0D4);
    host.button->SetFrameColor(0x800000);
    host.button->SetFrameWidth(9);
    host.button->SetCornerRadius(0);
    const QImage image = host.Render();
    image.save("/tmp/bar.png");
    image.scaled(image.width() * 4, image.height() * 4).save("/tmp/bar4.png");
}

} // namespace
