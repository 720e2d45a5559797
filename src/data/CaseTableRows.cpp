#include "data/CaseTableRows.h"

// Culprit pictures come from the mugshot faces (vilain-1..6, 8..29, 49, 50..65). Rows 45-49
// of the regular table are the cases kept under keys 50-54, hence their preview numbers.

const std::vector<std::string_view>& CaseTableRows::NewLevelRows() {
  static const std::vector<std::string_view> rows = {
      "level_bank_robbery;Bank Robbery;vilain-2;level_preview_000;王建国",
      "level_stolen_necklace;Stolen Necklace;vilain-3;level_preview_001;李秀英",
      "level_poisoned_chef;Poisoned Chef;vilain-4;level_preview_002;张伟",
      "level_museum_heist;Museum Heist;vilain-5;level_preview_003;刘芳",
      "level_train_station_pickpocket;Train Station Pickpocket;vilain-6;level_preview_004;陈强",
      "level_missing_painting;Missing Painting;vilain-8;level_preview_005;杨静",
      "level_haunted_lighthouse;Haunted Lighthouse;vilain-9;level_preview_006;赵磊",
      "level_casino_cheat;Casino Cheat;vilain-10;level_preview_007;黄敏",
      "level_burned_bakery;Burned Bakery;vilain-11;level_preview_008;周杰",
      "level_zoo_escape;Zoo Escape;vilain-12;level_preview_009;吴霞",
      "level_hotel_blackmail;Hotel Blackmail;vilain-13;level_preview_010;徐明",
      "level_vanished_violinist;Vanished Violinist;vilain-14;level_preview_011;孙丽",
      "level_harbour_smuggler;Harbour Smuggler;vilain-15;level_preview_012;马超",
      "level_broken_safe;Broken Safe;vilain-16;level_preview_013;朱琳",
      "level_circus_sabotage;Circus Sabotage;vilain-17;level_preview_014;胡斌",
      "level_midnight_burglar;Midnight Burglar;vilain-18;level_preview_015;郭婷",
      "level_library_arson;Library Arson;vilain-19;level_preview_016;何勇",
      "level_kidnapped_parrot;Kidnapped Parrot;vilain-20;level_preview_017;高娜",
      "level_ferris_wheel_fall;Ferris Wheel Fall;vilain-21;level_preview_018;林峰",
      "level_counterfeit_coins;Counterfeit Coins;vilain-22;level_preview_019;罗倩",
      "level_stolen_trophy;Stolen Trophy;vilain-23;level_preview_020;郑浩",
      "level_vineyard_fraud;Vineyard Fraud;vilain-24;level_preview_021;梁雪",
      "level_rooftop_chase;Rooftop Chase;vilain-25;level_preview_022;谢涛",
      "level_opera_house_scream;Opera House Scream;vilain-26;level_preview_023;宋佳",
      "level_mayor_s_letter;Mayor's Letter;vilain-27;level_preview_024;唐亮",
      "level_garden_gnome_theft;Garden Gnome Theft;vilain-28;level_preview_025;许颖",
      "level_taxi_hit_and_run;Taxi Hit and Run;vilain-29;level_preview_026;韩冰",
      "level_diamond_swap;Diamond Swap;vilain-50;level_preview_027;冯刚",
      "level_flower_shop_fire;Flower Shop Fire;vilain-51;level_preview_028;邓欣",
      "level_frozen_lake;Frozen Lake;vilain-52;level_preview_029;曹阳",
      "level_hacked_bank_card;Hacked Bank Card;vilain-53;level_preview_030;彭辉",
      "level_missing_bride;Missing Bride;vilain-54;level_preview_031;曾红",
      "level_jewellery_store_raid;Jewellery Store Raid;vilain-55;level_preview_032;肖鹏",
      "level_cinema_blackout;Cinema Blackout;vilain-56;level_preview_033;田甜",
      "level_fake_doctor;Fake Doctor;vilain-57;level_preview_034;董军",
      "level_stolen_recipe;Stolen Recipe;vilain-58;level_preview_035;袁莉",
      "level_antique_clock;Antique Clock;vilain-59;level_preview_036;潘宇",
      "level_ski_resort_accident;Ski Resort Accident;vilain-60;level_preview_037;于洋",
      "level_prison_break;Prison Break;vilain-61;level_preview_038;蒋波",
      "level_farmer_s_revenge;Farmer's Revenge;vilain-62;level_preview_039;蔡琴",
      "level_golden_statue;Golden Statue;vilain-63;level_preview_040;余飞",
      "level_subway_ambush;Subway Ambush;vilain-64;level_preview_041;杜鹃",
      "level_mansion_party;Mansion Party;vilain-65;level_preview_042;叶凡",
      "level_fishing_boat_mystery;Fishing Boat Mystery;vilain-49;level_preview_043;程坤",
      "level_dentist_s_secret;Dentist's Secret;vilain-1;level_preview_044;苏蕾",
      "level_robot_factory;Robot Factory;vilain-2;level_preview_050;魏东",
      "level_carnival_mask;Carnival Mask;vilain-3;level_preview_051;吕萍",
      "level_radio_station_threat;Radio Station Threat;vilain-4;level_preview_052;丁毅",
      "level_lost_heir;Lost Heir;vilain-5;level_preview_053;任杰",
      "level_desert_motel;Desert Motel;vilain-6;level_preview_054;沈月",
  };
  return rows;
}

const std::vector<std::string_view>& CaseTableRows::FamousLevelRows() {
  static const std::vector<std::string_view> rows = {
      "level_the_velvet_phantom;The Velvet Phantom;vilain-22;vilain-22;天鹅绒幽灵",
      "level_the_clockmaker;The Clockmaker;vilain-25;vilain-25;钟表匠",
      "level_the_red_widow;The Red Widow;vilain-28;vilain-28;红寡妇",
      "level_the_silent_tailor;The Silent Tailor;vilain-51;vilain-51;沉默裁缝",
      "level_the_porcelain_doll;The Porcelain Doll;vilain-54;vilain-54;瓷娃娃",
      "level_the_marsh_strangler;The Marsh Strangler;vilain-57;vilain-57;沼泽怪客",
      "level_the_cobra_twins;The Cobra Twins;vilain-60;vilain-60;眼镜蛇双子",
      "level_the_paper_crane;The Paper Crane;vilain-63;vilain-63;纸鹤",
      "level_the_iron_baron;The Iron Baron;vilain-49;vilain-49;钢铁男爵",
      "level_the_night_chemist;The Night Chemist;vilain-3;vilain-3;夜行药剂师",
      "level_the_masked_pianist;The Masked Pianist;vilain-6;vilain-6;面具钢琴师",
      "level_the_glass_spider;The Glass Spider;vilain-10;vilain-10;玻璃蜘蛛",
      "level_the_storm_captain;The Storm Captain;vilain-13;vilain-13;风暴船长",
      "level_the_golden_jackal;The Golden Jackal;vilain-16;vilain-16;金色豺狼",
  };
  return rows;
}

const std::vector<std::string_view>& CaseTableRows::VIPLevelRows() {
  static const std::vector<std::string_view> rows = {
      "level_royal_jewels;Royal Jewels;vilain-12;vilain-12;白公爵",
      "level_senator_s_yacht;Senator's Yacht;vilain-19;vilain-19;游艇大亨",
      "level_billionaire_s_vault;Billionaire's Vault;vilain-26;vilain-26;金库之王",
      "level_film_star_scandal;Film Star Scandal;vilain-53;vilain-53;影后替身",
      "level_presidential_train;Presidential Train;vilain-60;vilain-60;列车幽灵",
  };
  return rows;
}

const std::vector<std::string_view>& CaseTableRows::SecretLevelRows() {
  static const std::vector<std::string_view> rows = {
      "level_tiger_kidnapping;Tiger Kidnapping;vilain-49;SecretLevel_preview_000;虎王",
      "level_secret_laboratory;Secret Laboratory;vilain-5;SecretLevel_preview_001;白大褂博士",
      "level_underground_casino;Underground Casino;vilain-11;SecretLevel_preview_002;地下赌王",
      "level_ghost_ship;Ghost Ship;vilain-16;SecretLevel_preview_003;幽灵船长",
      "level_spy_exchange;Spy Exchange;vilain-21;SecretLevel_preview_004;双面间谍",
      "level_sunken_treasure;Sunken Treasure;vilain-26;SecretLevel_preview_005;深海猎人",
      "level_masquerade_ball;Masquerade Ball;vilain-51;SecretLevel_preview_006;假面舞者",
  };
  return rows;
}
