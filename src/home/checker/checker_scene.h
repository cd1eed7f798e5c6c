// Builds the "Checker" scene: the report label and the two check buttons,
// with MyBugTest on the object "MyBugTest". No screen of the app leads
// here; it is opened with --scene Checker.
#pragma once

namespace ostrel::home {

void buildCheckerScene();

}  // namespace ostrel::home
