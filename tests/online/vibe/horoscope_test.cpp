// The horoscope panel: one download a visit, what counts as a failure, and
// the feed's text shown as text.
#include <gtest/gtest.h>

#include "online/vibe/vibe_horoscopr.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "vibe_fixture.h"

namespace ostrel::vibe {
namespace {

using test::FakeWeb;
using test::runScript;

// Only Leo has an item, so any other sign shows an empty text.
const char* kFeed = R"(<?xml version="1.0"?><rss version="2.0"><channel><title>t</title>
<item><title>Leo Daily Horoscope</title><description>&lt;p&gt;&lt;b&gt;Bold&lt;/b&gt; day &lt;size=90&gt;big&lt;/size&gt;&lt;/p&gt;</description></item>
</channel></rss>)";

VibeHoroscopr* panel() { return World::get().find("VibeHoroscopr")->get<VibeHoroscopr>(); }

TEST(Horoscope, ReadOnceAVisitAndShownAsPlainText) {
    FakeWeb web;
    web.feed.body = kFeed;
    // Closing and reopening while the download runs must not start a second one, and once the feed
    // is read, opening goes straight to the signs. The expectation on _ZContent with nothing after
    // it stands for an empty text.
    runScript(R"(load Vibe
frames 2
press CallToShow()
expect active _CTNLoading
press ClickClose()
press CallToShow()
wait 1
expect field VibeHoroscopr downloads 1
expect field VibeHoroscopr infoLoaded true
expect active _CTNPick
expect text ItemPicked(4) Leo
press ItemPicked(4)
expect text _ZName Leo
expect text _ZBirth July 23 - August 22
expect text _ZContent Bold day big
press ClickBackToSigns()
press ItemPicked(2)
expect text _ZContent
press ClickClose()
press CallToShow()
expect active _CTNPick
expect field VibeHoroscopr downloads 1
)");
    // Plain text can still contain something like <size=80>, decoded from entities, so the text
    // field must not interpret tags.
    EXPECT_FALSE(panel()->zContent->rich);
}

TEST(Horoscope, AnAnswerThatIsNoFeedFailsAndTheNextOpeningTriesAgain) {
    FakeWeb web;
    // The status is 200, so it is the body that has to make this a failure.
    web.feed = {200, "<html><body>Maintenance</body></html>", "text/html"};
    runScript(R"(load Vibe
frames 2
press CallToShow()
wait 1
expect field VibeHoroscopr infoLoaded false
expect active _CTNLoading
expect active _LoadFailed
expect inactive _CTNPick
)");
    // Swapped before the retry is pressed; the failed download counts too, hence 2.
    web.feed = {200, kFeed, "application/rss+xml"};
    runScript("press _BTNRetry\nwait 1\nexpect field VibeHoroscopr downloads 2\nexpect active _CTNPick\n");
}

}  // namespace
}  // namespace ostrel::vibe
