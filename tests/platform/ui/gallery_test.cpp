// Builds the widget gallery offscreen and saves its picture for a look.
#include <filesystem>

#include "platform/engine/resources.h"
#include "platform/render/display.h"
#include "platform/ui/dev_gallery.h"
#include "platform/ui/harness_access.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace ostrel::test {
namespace {

TEST_F(UiTest, WidgetGalleryDrawsEveryWidgetAndSavesAPicture) {
    // Generated art when the build made it; the gallery falls back to shapes.
    Resources::setRoots({std::string(OSTREL_BINARY_DIR) + "/assets", std::string(OSTREL_SOURCE_DIR) + "/assets"});
    ui::buildWidgetGallery();
    frames(3);
    for (const char* lang : {"EN", "ES", "PT", "VI", "ID", "MS"}) {
        auto text = ui::shownText(World::get().find(std::string("Sample") + lang));
        ASSERT_TRUE(text) << lang;
        EXPECT_EQ(text->find('<'), std::string::npos) << lang;
    }
    EXPECT_EQ(ui::shownText(World::get().find("LanguageChoice")), "Tiếng Việt");
    std::string path = std::string(OSTREL_BINARY_DIR) + "/widget_gallery.png";
    ASSERT_TRUE(render::saveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
    Resources::setRoots({});
    Resources::clearCache();
}

}  // namespace
}  // namespace ostrel::test
