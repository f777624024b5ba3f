/*
 * Gives the companion's animation strings names that can be used without an instance. Each
 * constant is a pointer to a string literal, so comparing two with == compares addresses; compare
 * the contents instead. The string is what identifies an animation, and it cannot always be worked
 * out from the constant's name.
 */
#pragma once

namespace oru::exercise {

/// The animations of the companion.
struct MonsterAction {
    // Anger comes in three grades, as do happiness, sadness, illness and tickling. The grade is
    // part of the string, so a caller has to choose a whole name and cannot pass the grade
    // separately.
    static constexpr auto ANGRY_HIGH = "angry_high";
    static constexpr auto ANGRY_LOW = "angry_low";
    static constexpr auto ANGRY_MEDIUM = "angry_medium";
    static constexpr auto APPLAUD = "applaud";
    static constexpr auto CLICKAVOID = "clickavoid";
    static constexpr auto DANCE = "dance";
    static constexpr auto DISLIKE = "dislike";
    // This string is also the beginning of the next one, so a search by prefix would find both.
    static constexpr auto EAT = "eat";
    static constexpr auto EAT_FULL = "eat_full";
    // The constant is shortened but its string is not, so putting the name in lower case would not
    // give "get_attention_high". There is no medium grade for this one.
    static constexpr auto GET_ATTEN_HIGH = "get_attention_high";
    static constexpr auto GET_ATTEN_LOW = "get_attention_low";
    static constexpr auto HAPPY_HIGH = "happy_high";
    static constexpr auto HAPPY_LOW = "happy_low";
    static constexpr auto HAPPY_MEDIUM = "happy_medium";
    // The mini forms have a high and a low grade but no medium, here and for sadness below.
    static constexpr auto HAPPY_MINI_HIGH = "happy_mini_high";
    static constexpr auto HAPPY_MINI_LOW = "happy_mini_low";
    static constexpr auto HEAD = "head";
    // The idle names end in a mood, not a grade, so there is no order among them to step through.
    static constexpr auto IDLE_BORED = "idle_bored";
    static constexpr auto IDLE_CHIRPY = "idle_chirpy";
    static constexpr auto IDLE_CURIOUS = "idle_curious";
    static constexpr auto IDLE_HUNGRY = "idle_hungry";
    static constexpr auto IDLE_MISERABLE = "idle_miserable";
    static constexpr auto IDLE_NORMAL = "idle_normal";
    static constexpr auto IDLE_PLEASED = "idle_pleased";
    static constexpr auto IDLE_REBELLIOUS = "idle_rebellious";
    static constexpr auto ILL_HIGH = "ill_high";
    static constexpr auto ILL_LOW = "ill_low";
    static constexpr auto ILL_MEDIUM = "ill_medium";
    static constexpr auto JOKE = "joke";
    static constexpr auto JUMP = "jump";
    static constexpr auto LIKE = "like";
    static constexpr auto PACE = "pace";
    static constexpr auto PLAY = "play";
    static constexpr auto POSE = "pose";
    static constexpr auto SAD_HIGH = "sad_high";
    static constexpr auto SAD_LOW = "sad_low";
    static constexpr auto SAD_MEDIUM = "sad_medium";
    static constexpr auto SAD_MINI_HIGH = "sad_mini_high";
    static constexpr auto SAD_MINI_LOW = "sad_mini_low";
    static constexpr auto SHRUG = "shrug";
    static constexpr auto SING = "sing";
    static constexpr auto SLEEPY = "sleeply";
    static constexpr auto SMILE = "smile";
    // Talking varies by mood alone; code that appends a grade to these names would find no match
    // here.
    static constexpr auto TALK_ANGRY = "talk_angry";
    static constexpr auto TALK_HAPPY = "talk_happy";
    static constexpr auto TALK_NORMAL = "talk_normal";
    static constexpr auto TALK_SAD = "talk_sad";
    static constexpr auto THINK = "think";
    static constexpr auto TICKLE_HIGH = "tickle_high";
    static constexpr auto TICKLE_LOW = "tickle_low";
    static constexpr auto TICKLE_MEDIUM = "tickle_medium";
    static constexpr auto TOUCH = "touch";
    static constexpr auto TOUCH_HAIR = "touch_hair";
    static constexpr auto WALK = "walk";
    // Each side has three separate strings: the walk, its intro and its outro. The walk's string
    // begins the other two, so match the whole string.
    static constexpr auto WALK_LEFT = "walk_left";
    static constexpr auto WALK_LEFT_INTRO = "walk_left_intro";
    static constexpr auto WALK_LEFT_OUTRO = "walk_left_outro";
    static constexpr auto WALK_RIGHT = "walk_right";
    static constexpr auto WALK_RIGHT_INTRO = "walk_right_intro";
    static constexpr auto WALK_RIGHT_OUTRO = "walk_right_outro";
    static constexpr auto WHISTLE = "whistle";
    // The names from here on share the prefix "fight_", which none of those above has.
    static constexpr auto FIGHT_ATTACK = "fight_attack";
    static constexpr auto FIGHT_DODGE = "fight_dodge";
    static constexpr auto FIGHT_HURT = "fight_hurt";
    static constexpr auto FIGHT_IDLE = "fight_idle";
    static constexpr auto FIGHT_LOSE = "fight_lose";
    static constexpr auto FIGHT_WIN = "fight_win";
};

}
