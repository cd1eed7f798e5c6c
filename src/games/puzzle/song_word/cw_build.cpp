/*
 * Turns one level row into a board of title slots and letter tiles, and runs the level's song with
 * its signs. CallToBuild parses the row, fixes the sizes, lays out the slots, places the tiles
 * under the height they took, and hands both lists to CW_Main. Pool objects are shared between
 * levels: PrepareAPool hides them all, then AnAvailablePoolItem gives them out one by one, so a
 * pool must be prepared before anything is taken from it.
 */
#include "games/puzzle/song_word/cw_build.h"

#include <cmath>

#include "core/widgets/spins.h"
#include "games/puzzle/frame/level_table.h"
#include "games/puzzle/song_word/cw_item.h"
#include "games/puzzle/song_word/cw_main.h"
#include "platform/engine/resources.h"
#include "platform/render/display.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ostrel {
namespace {
using ui::rectOf;
// SetUpSongName takes one line object per wrapped line and stops when none is left, so a title
// that wraps into more lines needs a larger number here.
constexpr int kLinePool = 10;
}  // namespace

void CW_Build::calculateSizes() {
    // The tile size is worked out once and kept for later levels; the slot size is worked out anew
    // for each title.
    if (sized_) return;
    sized_ = true;
    if (scrWidth <= 0) scrWidth = render::Display::canvasSize().x;
    // Seven tiles, each with its share of gap, fill the width: 800 units give floor(800 / 7.7) =
    // 103.
    sizeForLetter = std::floor(scrWidth / (cw::kGapBetween * cw::kMinLettersInLine));
}

void CW_Build::PrepareAPool(std::vector<Ref<GameObject>>& pool, int length, GameObject* templ) {
    while (templ && int(pool.size()) < length) {
        GameObject* o = templ->clone(edtGrouping.get());
        if (CW_Item* item = o->get<CW_Item>()) {
            item->control = main;
            // The handler is attached only when the clone is made and stays with it through reuse.
            // It holds a Ref and tests it at the tap instead of keeping a bare pointer.
            Ref<CW_Item> self(item);
            if (auto* b = o->get<ui::Button>())
                b->onClick = [self] {
                    if (self) self->clickOnMe();
                };
        }
        pool.push_back(o);
    }
    // Old objects are hidden along with new ones, which marks them free again. Moving them back
    // under the grouping object takes last level's slots and tiles off the parents they were laid
    // out on.
    for (auto& r : pool)
        if (GameObject* o = r.get()) {
            o->setActive(false);
            if (GameObject* g = edtGrouping.get()) o->setParent(g, false);
        }
}

GameObject* CW_Build::AnAvailablePoolItem(std::vector<Ref<GameObject>>& pool) {
    for (auto& r : pool)
        if (GameObject* o = r.get(); o && !o->activeSelf()) {
            o->setActive(true);
            return o;
        }
    return nullptr;
}

bool CW_Build::CallToBuild(int lvl) {
    if (lvl < 0 || lvl >= int(libLevel.size())) return false;
    cw::RowResult r = cw::parseRow(libLevel[size_t(lvl)]);
    if (!r.row) {
        puzzle::reportBadRow("Song word", lvl, libLevel[size_t(lvl)], r.why);
        return false;
    }
    calculateSizes();
    fullName = r.row->fullName;
    nameNoSpace = r.row->noSpace;
    resourceName = r.row->resource;
    // The line length and the slot size.
    maxNameInLine = cw::lineLength(fullName, int(nameNoSpace.size()));
    // With 800 units and 9 characters a slot is floor(800 / 9.9) = 80 units wide.
    sizeForName = std::floor(scrWidth / (cw::kGapBetween * float(maxNameInLine)));
    // Slots, then tiles.
    PrepareAPool(poolOfLine, kLinePool, prfLine.get());
    // The line pool has to be ready by now, and the returned height decides where the tiles start.
    float nameHeight = SetUpSongName(cw::wrapTitle(fullName, maxNameInLine));
    SetUpLetter(nameHeight);
    if (GameObject* s = rScroller.get()) {
        float letterHeight = rLetter ? rectOf(rLetter.get())->size().y : 0;
        // SetUpLetter starts the tiles half a slot plus 20 below the title area, so a full slot
        // here leaves half a slot spare at the bottom.
        rectOf(s)->setHeight(nameHeight + sizeForName + 20 + letterHeight).setPosition({0, 0});
    }
    // The level's song, locked until bought or solved.
    playSong(false);
    if (audio::AudioSource* a = songSource.get())
        a->setClip(Resources::load<audio::Clip>("Songs/" + resourceName));
    // Comes last because CompletePreload turns taps on and shows the play area.
    if (CW_Main* m = main.get()) m->CompletePreload(itemNames, itemLetters, nameNoSpace);
    return true;
}

float CW_Build::SetUpSongName(const std::vector<std::string>& lines) {
    PrepareAPool(poolOfName, int(nameNoSpace.size()), prfName.get());
    // Filled by index in reading order, since checkWord joins the slots in this order to compare
    // them with the answer.
    itemNames.assign(nameNoSpace.size(), Ref<CW_Item>());
    const float step = sizeForName * cw::kGapBetween;
    // Lines advance by 1.1 slots, yet one extra slot of height is enough for ten of them: 10 x 1.1
    // = 11.
    const float height = sizeForName * float(lines.size() + 1);
    GameObject* area = rName.get();
    if (area) rectOf(area)->setHeight(height);
    linesShown = 0;
    size_t letter = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        GameObject* line = AnAvailablePoolItem(poolOfLine);
        if (!line) break;
        ++linesShown;
        line->setParent(area, false);
        // Spaces count as slots, and the gap after the last one is dropped: 9 characters at 80
        // units take 9 x 88 - 8 = 784.
        rectOf(line)->setAnchor({0.5f, 1}).setPivot({0.5f, 0.5f})
            .setSize({step * float(lines[i].size()) - (step - sizeForName), step})
            .setPosition({0, -(float(i) + 0.5f) * step});
        float x = 0;
        for (const std::string& word : puzzle::splitLiteral(lines[i], " ")) {
            for (char c : word) {
                GameObject* slot = AnAvailablePoolItem(poolOfName);
                if (!slot || letter >= itemNames.size()) break;
                slot->setParent(line, false);
                slot->setName(std::string(1, c));
                rectOf(slot)->setAnchor({0, 0.5f}).setPivot({0, 0.5f}).setSize({sizeForName, sizeForName})
                    .setPosition({x, 0});
                CW_Item* item = slot->get<CW_Item>();
                // Must be set before setLetter, which renames anything that is not a slot and
                // would overwrite the answer letter given as the name above.
                item->imInName = true;
                item->setLetter("");
                itemNames[letter++] = item;
                x += step;
            }
            x += step;  // a one-slot gap between words
        }
    }
    return height;
}

void CW_Build::SetUpLetter(float nameAreaHeight) {
    const int count = cw::tileCount(int(nameNoSpace.size()));
    PrepareAPool(poolOfLetter, count, prfLetter.get());
    itemLetters.clear();
    const std::vector<char> letters = cw::tileLetters(nameNoSpace, count);
    const float step = sizeForLetter * cw::kGapBetween;
    // Rounds up: 16 tiles need (16 + 6) / 7 = 3 rows.
    const int rows = (count + cw::kMinLettersInLine - 1) / cw::kMinLettersInLine;
    GameObject* area = rLetter.get();
    if (area)
        rectOf(area)->setAnchor({0.5f, 1}).setPivot({0.5f, 1})
            .setSize({step * cw::kMinLettersInLine, 20 + step * float(rows + 1)})
            .setPosition({0, -nameAreaHeight - sizeForName * 0.5f - 20});
    for (int i = 0; i < count && i < int(letters.size()); ++i) {
        GameObject* tile = AnAvailablePoolItem(poolOfLetter);
        if (!tile) break;
        tile->setParent(area, false);
        const std::string letter(1, letters[size_t(i)]);
        int row = i / cw::kMinLettersInLine, col = i - cw::kMinLettersInLine * row;
        // The last row is centred under the others.
        int inRow = std::min(cw::kMinLettersInLine, count - row * cw::kMinLettersInLine);
        // With 16 tiles the last row holds 2, so it moves right by (7 - 2) / 2 = 2.5 steps.
        float offset = float(cw::kMinLettersInLine - inRow) * step * 0.5f;
        rectOf(tile)->setAnchor({0, 1}).setPivot({0, 1}).setSize({sizeForLetter, sizeForLetter})
            .setPosition({offset + float(col) * step + (step - sizeForLetter) * 0.5f, -float(row) * step});
        CW_Item* item = tile->get<CW_Item>();
        item->imInName = false;
        item->setLetter(letter);  // and its name
        // A reused tile may still be greyed from ClickBuyLetter on an earlier level, so both its
        // tap and its opacity are restored.
        if (auto* b = tile->get<ui::Button>()) b->interactable = true;
        if (auto* g = tile->get<ui::CanvasGroup>()) g->alpha = 1;
        itemLetters.push_back(item);
    }
}

void CW_Build::ClickPlayBTN() {
    CW_Main* m = main.get();
    if (!m || !m->songUnlocked) return;
    playSong(!songPlaying());
}

bool CW_Build::songPlaying() const {
    const audio::AudioSource* a = songSource.get();
    return a && a->isPlaying();
}

void CW_Build::playSong(bool on) {
    if (audio::AudioSource* a = songSource.get()) {
        if (on)
            a->play();
        else
            a->stop();
    }
    showSongSigns(on);
}

// The song came to its end by itself: the signs follow.
void CW_Build::update() {
    // signsPlaying_ remembers what was last shown, so the signs are switched once when the song
    // ends and not on every frame.
    if (signsPlaying_ && !songPlaying()) showSongSigns(false);
}

// Locked, neither sign shows; unlocked, the playing or the pause sign.
void CW_Build::showSongSigns(bool playing) {
    // The lock is read only at this moment, so code that unlocks the song must set songUnlocked
    // before it calls playSong, as CW_Main does.
    const bool unlocked = main && main->songUnlocked;
    signsPlaying_ = playing;
    if (GameObject* p = signPlay.get()) p->setActive(unlocked && playing);
    if (GameObject* p = signPause.get()) p->setActive(unlocked && !playing);
    for (auto& d : decorations)
        if (LiteRotate* r = d.get()) r->keepMoving = playing;
}

}  // namespace ostrel
