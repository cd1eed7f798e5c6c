// Reading the horoscope feed: titles to signs, and outside text made plain.
#include <gtest/gtest.h>

#include "online/vibe/horoscope_feed.h"
#include "online/vibe/webtoon_list.h"

namespace ostrel::vibe {
namespace {

TEST(HoroscopeFeed, TitlesNameTheirSignAndTheRestGoToAries) {
    // Sign names are found in either case and anywhere in the title. Ids run from 0 for Aries to
    // 11 for Pisces; Cancer, 3, is tried before Leo, 4. With no name found the result is 0, the
    // same as for Aries itself.
    const std::pair<const char*, int> cases[] = {
        {"Leo Daily Horoscope", 4}, {"SAGITTARIUS for the week", 8}, {"your pisces day", 11},
        {"Cancer meets Leo", 3},  // the table's order decides, not the title's
        {"Daily Horoscope", 0},   {"", 0}};
    for (auto [title, sign] : cases) EXPECT_EQ(IDOfZodiacByTittle(title), sign) << title;
}

TEST(HoroscopeFeed, ItemsFiledBySignLaterOnesReplaceEarlierOnes) {
    // Descriptions are decoded twice: the XML reader turns the escaped b tags into real ones,
    // which are then removed as markup.
    auto texts = readHoroscopes(R"(<?xml version="1.0"?><rss version="2.0"><channel>
<item><title>Leo Daily Horoscope</title><description>first</description></item>
<item><title>Nothing here</title><description>to aries</description></item>
<item><title>Leo again</title><description>&lt;b&gt;second&lt;/b&gt; &amp; last</description></item>
</channel></rss>)");
    ASSERT_TRUE(texts);
    EXPECT_EQ((*texts)[4], "second & last");
    EXPECT_EQ((*texts)[0], "to aries");
    EXPECT_EQ((*texts)[1], "");  // a sign no item names
}

TEST(HoroscopeFeed, AnAnswerThatIsNoRssIsNoFeed) {
    // Failure is an empty result rather than a set of empty texts, so a caller can tell it from a
    // feed that names no sign.
    EXPECT_FALSE(readHoroscopes("<html><body>Service unavailable</body></html>"));
    EXPECT_FALSE(readHoroscopes("not xml at all"));
    EXPECT_FALSE(readHoroscopes(""));
}

TEST(HoroscopeFeed, OutsideMarkupBecomesPlainText) {
    // Tags go but the text inside them stays, hence alert(1). Entities are decoded after the tags
    // are removed, so an escaped size tag survives as literal characters; an unknown entity is
    // left as written. A tag that is never closed is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"<p>Hello <b>there</b></p><p>Next</p>", "Hello there\n\nNext"},
        {"<script>alert(1)</script>Calm <a href=\"x\">day</a>", "alert(1)Calm day"},
        {"a&nbsp;&nbsp;b &#65;&#x42; &bogus; &lt;size=80&gt;", "a b AB &bogus; <size=80>"},
        {"line<br>break<br/>again", "line\nbreak\nagain"},
        {"  spaced \t out \r\n text  ", "spaced out\ntext"},
        {"unfinished <b", "unfinished"},
    };
    for (auto [in, out] : cases) EXPECT_EQ(plainFeedText(in), out) << in;
}

TEST(HoroscopeFeed, LongTextIsCutAtACharacter) {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "\xC3\xA9";  // é, two bytes each
    // Five characters take 10 bytes and a sixth would end at 12, past the limit of 11. The dots
    // come on top of the limit, hence the + 3 below.
    std::string cut = plainFeedText(s, 11);
    EXPECT_EQ(cut, std::string("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9") + "...");
    EXPECT_EQ(plainFeedText(std::string(5000, 'x')).size(), kMaxProphetBytes + 3);
}

TEST(WebtoonList, AddressesAndChapterOptions) {
    EXPECT_EQ(threeDigit(7), "007");
    EXPECT_EQ(threeDigit(42), "042");
    EXPECT_EQ(threeDigit(120), "120");
    EXPECT_EQ(toonImageAddress("http://h/Webtoon/", "spring/", 3, 12), "http://h/Webtoon/spring/chap003/image-012.jpg");
    auto options = chapterOptions(42);
    // The heading takes index 0, so an option's index is its chapter number.
    ASSERT_EQ(options.size(), 43u);
    EXPECT_EQ(options[0], "PICK CHAPTER");
    EXPECT_EQ(options[1], "Chapter 1");
    EXPECT_EQ(options[42], "Chapter 42");
    // The slash is added only where missing, because toonImageAddress joins folder and chapter
    // without one.
    auto list = parseWebtoonList("One\tfolder-a\t42\nTwo\tfolder-b/\t15\n");
    EXPECT_EQ(list.prefixFolders[0], "folder-a/");
    EXPECT_EQ(list.prefixFolders[1], "folder-b/");
    EXPECT_EQ(list.nameOfToon[2], "Webtoon 3");  // a missing line
}

}  // namespace
}  // namespace ostrel::vibe
