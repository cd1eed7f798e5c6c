// The birthday challenge of Song Marathon: a member's photo and their
// birthday to find among the options. As with the songs, the position in the
// shuffled members moves on only with an answer.
#pragma once
#include <memory>
#include <vector>

#include "games/music/song_marathon/mtm_question.h"
#include "platform/render/texture.h"

namespace ostrel {

class MTMBirth : public Behaviour<MTMBirth, "MTMBirth"> {
public:
    MTMQuestionDisplay display;
    std::vector<int> rdMembers;  // the shuffled members
    int position = 0;
    int askedMember = -1;
    std::vector<std::shared_ptr<render::Sprite>> iPhotos;  // one per member
    Ref<ui::Image> memberPhoto;

    void awake() override;
    void CallTheQuestion();
    void UserAnwer(int uPick);
    void onTimeUp();

    template <class F>
    void fields(F& f) {
        display.fields(f);
        f.field("position", position);
        f.field("askedMember", askedMember);
        f.refs(memberPhoto);
    }

private:
    SequenceId reveal_ = 0;
};

// Options for a right answer among other values: `count` of them, the right
// one at a place drawn uniformly, the others the first of the other values
// (duplicates of the right one left out), shuffled.
std::vector<std::string> optionsAround(const std::string& right, std::vector<std::string> others, int count);

}  // namespace ostrel
