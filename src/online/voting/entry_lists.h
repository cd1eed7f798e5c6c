// The packaged entry lists of the voting scene, one entry a line, the line
// number (from 0) being the entry's id: the music-video list
// ("code_MV_title_MV_thumbnail address") and one photo list per member.
#pragma once
#include <string>
#include <vector>

namespace ostrel::voting {

struct MVEntry {
    std::string code;       // field 0, not shown
    std::string title;      // field 1
    std::string thumbnail;  // field 2, a web photo address
};

// Lines of a list without their line ends; a last empty line is no entry.
std::vector<std::string> listLines(const std::string& text);
// A line without its three fields keeps its place with what it has.
std::vector<MVEntry> parseMVList(const std::string& text);

// Resource paths of the lists.
inline const std::string txt_List_MV = "online/mv_list";
std::string photoListPath(int member);  // "online/member_photos_" + m

// Reads a packaged list; empty (and logged) when it is missing.
std::vector<MVEntry> readMVList();
std::vector<std::string> readPhotoList(int member);

}  // namespace ostrel::voting
