#!/bin/sh
# Pictures of the player's first screens in every language: the language
# picker, consent, the locked and unlocked home screen, the four category
# screens, the mission and lives dialogs, the voting menu and a match, each
# game's start panel, a finished mission's reward photo with its share toast,
# and a moment of Feel the beat. Runs headless against its own ostrel-server.
# Usage: scripts/screenshots.sh [OUTDIR] [BUILD]   (build/screenshots, build/debug)
# The pictures land in OUTDIR/<language code>/NN_name.png.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-"$root/build/screenshots"}
build=${2:-"$root/build/debug"}
app="$build/src/app/ostrel"
server="$build/server/ostrel-server"
[ -x "$app" ] || { echo "no app at $app: build it first (scripts/setup.sh)"; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

status=0
lang=0
for code in EN ES PT VI IN MS; do
  mkdir -p "$out/$code"
  script="$out/$code/shots.script"
  cat > "$script" <<EOF
# A first run: the picker, then consent in the chosen language.
load Home
shot 00_language.png
press ChooseALang($lang)
shot 01_consent.png
press ClickAcceptGDPR()
wait 1
shot 02_home_locked.png
press pickAGroup(0)
shot 03_locked_dialog.png
dialog 0
set pref GameIsUnlocked int 100
load Home
wait 1
press ClickOpenDailyMission()
shot 04_daily_missions.png
press ClickClose()
wait 0.5
shot 05_home.png
press pickAGroup(0)
wait 0.5
shot 06_casual.png
press ShowMainSC()
press pickAGroup(1)
wait 0.5
shot 07_goodies.png
press ShowMainSC()
press pickAGroup(2)
wait 0.5
shot 08_online.png
press ShowMainSC()
press pickAGroup(3)
wait 0.5
shot 09_multi.png
press ShowMainSC()
load GM17
wait 0.5
shot 10_angle_jump.png
load GM11
wait 0.5
shot 10_pinwheel.png
load GM15
wait 0.5
shot 10_up_and_down.png
load GM18
wait 1
shot 11_find_differences.png
press ClickShowDialog()
shot 12_lives_dialog.png
load GM20
wait 1
shot 13_feel_the_beat.png
load GM1
wait 0.5
shot 13a_song_guess.png
load GM10
wait 0.5
shot 13b_wheel_of_song.png
load GM16
wait 0.5
shot 13c_reverse_song.png
load GM38
wait 0.5
shot 13d_song_challenges.png
load GM4
wait 0.5
shot 13e_music_cocktail.png
load GM2
wait 0.5
shot 13f_name_check.png
load GM22
wait 0.5
shot 13g_hearty.png
load SongDuel
wait 0.5
shot 13f_song_duel.png
load GM30
wait 0.5
shot 13h_song_carousel.png
load GM37
wait 0.5
shot 13j_name_clock.png
load GM32
wait 0.5
shot 13k_popping_circle.png
load Voting
wait 1
shot 14_voting.png
press PickedDiscography(0)
shot 15_voting_pick.png
press CallTheVoting(true)
wait 2.5
shot 16_voting_match.png
load Voting
wait 1
press PickedDiscography(1)
press CallTheVoting(true)
wait 3
shot 16_voting_mv_match.png
# A mission done: the end panel's badge, the reward photo, its share toast.
load Home
press ClickOpenDailyMission()
press ClickOnMission(0)
load DevScoreGame
press AddScore(10)
press EndTheGame()
wait 1
shot 17_end_panel.png
press toHome()
frames 2
press ClickOpenDailyMission()
press ClickOnMission(0)
wait 1
shot 18_reward_photo.png
press ClickSharePhoto()
frames 2
shot 19_share_toast.png
# Feel the beat: a song bought, downloaded and played for a moment.
load GM20
press PickASong(34)
dialog 0
wait 5
press PickASong(34)
wait 1
shot 20_feel_the_beat_ready.png
drag 360 900 370 900 0.2
wait 3
shot 21_feel_the_beat_play.png
EOF
  ( cd "$out/$code" && sh "$root/tests/scripts/run_script.sh" "$app" "$server" "$script" ) > "$out/$code/run.log" 2>&1 || {
    echo "$code: the run failed, see $out/$code/run.log"
    status=1
  }
  lang=$((lang + 1))
done
[ $status -eq 0 ] && echo "pictures in $out"
exit $status
