// The entrance quiz's questions and answer columns from the packaged content
// (content/home/quiz.tsv).
#pragma once
#include <string>

namespace ostrel {

class UnlockGame;

// Fills _LibQuestions and _LibA0.._LibA3. A missing file or short row is
// logged and leaves readable stand-ins, so the columns always hold seven
// entries.
void loadQuizContent(UnlockGame& quiz, const std::string& path = "home/quiz");
// The same from the file's text.
void parseQuizContent(UnlockGame& quiz, const std::string& text);

}  // namespace ostrel
