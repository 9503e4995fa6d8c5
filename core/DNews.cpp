/*
 * Turns a fixed table of tip terms into the translated texts held in LoadingTips. The table stores
 * the addresses of the term functions, not their results, so no text is fetched until
 * UpdateLoadingTips calls through them. Entry i of the finished list therefore belongs to row i of
 * the table, whatever the language. After a change of language the list keeps its old texts until
 * UpdateLoadingTips runs again.
 */
#include "core/DNews.h"

#include <iterator>

#include "core/ScriptLocalization.h"

namespace zandrel {

namespace {
using T = ScriptLocalization::Tips;
using Tip = std::string (*)();
// In the order the tips are drawn from, which is not the term table's.
constexpr Tip kTips[] = {
    &T::_100_Career_Levels_to_unlock_new_Endless_Spots_,
    &T::Add_Flips_Rolls_and_Spins_to_your_combos_to_incr,
    &T::Bad_performance_Turn_off_Pedestrians_and_Props_in,
    &T::Beat_Goals_Earn_Crates_Get_Clothes_,
    &T::Beat_Goals_Earn_Crates_Upgrade_Perks_,
    &T::Beat_Goals_Earn_Crates_Upgrade_Tricks_,
    &T::Beat_challenges_to_earn_Epic_Crates_,
    &T::Bounce_off_of_walls_with_Wallplants_and_Wallpushes,
    &T::Buy_Epic_Crates_for_Upgrades_and_Clothing_,
    &T::Buy_Epic_Crates_in_the_Skateshop_,
    &T::Collect_S_K_A_T_E_every_day_for_prizes_,
    &T::Customize_your_look_in_the_Skateshop_,
    &T::Do_Tricks_for_big_Scores_and_Combos_,
    &T::Do_Tricks_to_beat_Goals_and_earn_Crates_,
    &T::Earn_Epic_Crates_for_Upgrades_and_Clothing_,
    &T::Follow_the_Instructions_to_Learn_the_Game,
    &T::Freeskate_the_practice_area_have_fun_,
    &T::Get_extra_time_in_Career_when_you_Continue_with_an,
    &T::Hold_the_Grab_button_while_swiping_for_grab_tricks,
    &T::Hold_the_screen_longer_to_ollie_higher_,
    &T::Jump_just_past_the_lip_for_the_highest_air_off_QPs,
    &T::Jump_next_to_any_rail_to_grind_or_slide_,
    &T::Jump_up_walls_to_get_higher_and_reach_new_areas_,
    &T::Land_sideways_on_rails_to_boardslide_Different_sw,
    &T::Link_Air_Tricks_together_with_Manuals_for_big_Comb,
    &T::Link_Tricks_with_Manuals_and_Grinds_for_big_Combos,
    &T::Need_coins_Skate_more_or_buy_some_Crates_,
    &T::Need_drinks_Skate_more_or_buy_some_Crates_,
    &T::Phone_running_hot_Turn_off_Shadows_in_the_Setting,
    &T::Playing_with_an_older_phone_Switch_to_Best_Perfor,
    &T::Poor_frame_rate_Switch_to_Best_Performance_in_the,
    &T::Press_the_Spin_button_while_rolling_to_set_up_for_,
    &T::Press_the_turn_around_button_to_change_direction_,
    &T::Swipe_and_hold_when_you_land_to_Manual_,
    &T::Swipe_any_direction_when_landing_on_rails_for_diff,
    &T::Swipe_when_you_jump_to_do_fliptricks_for_points_,
    &T::Upgrade_Perks_for_better_Scores_and_Combos_,
    &T::Upgrade_Perks_to_beat_harder_Goals_,
    &T::Upgrade_tricks_for_better_Scores_and_Combos_,
    &T::Upgrade_tricks_to_beat_harder_Goals_,
    &T::Use_Perks_for_better_Scores_and_Combos_,
    &T::Use_Perks_to_beat_harder_Goals_,
    &T::What_s_your_biggest_Combo_ever_Check_the_main_men,
    &T::While_in_the_air_swipe_two_fingers_right_to_front,
};
}  // namespace

// Replaces the list rather than adding to it, so a second call leaves the same number of tips.
// References and iterators into the old LoadingTips do not survive the call.
void DNews::UpdateLoadingTips() {
    std::vector<std::string> tips;
    tips.reserve(std::size(kTips));
    // A term that yields an empty string still takes its place, which keeps positions in step with
    // the table.
    for (Tip tip : kTips)
        tips.push_back(tip());
    // Assigned only once complete: if a term function throws, the previous list stays whole.
    LoadingTips = std::move(tips);
}

}  // namespace zandrel
