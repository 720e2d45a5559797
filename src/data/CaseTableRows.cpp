#include "data/CaseTableRows.h"

// Culprit pictures come from the mugshot faces (vilain-1..6, 8..29, 49, 50..65). Rows 45-49
// of the regular table are the cases kept under keys 50-54, hence their preview numbers.

const std::vector<std::string_view>& CaseTableRows::NewLevelRows() {
  static const std::vector<std::string_view> rows = {
      "level_bank_robbery;Bank Robbery;vilain-2;level_preview_000;culprit_walter_grant",
      "level_stolen_necklace;Stolen Necklace;vilain-3;level_preview_001;culprit_eddie_marsh",
      "level_poisoned_chef;Poisoned Chef;vilain-4;level_preview_002;culprit_victor_hale",
      "level_museum_heist;Museum Heist;vilain-5;level_preview_003;culprit_fiona_blake",
      "level_train_station_pickpocket;Train Station Pickpocket;vilain-6;level_preview_004;culprit_rex_dalton",
      "level_missing_painting;Missing Painting;vilain-8;level_preview_005;culprit_clark_finch",
      "level_haunted_lighthouse;Haunted Lighthouse;vilain-9;level_preview_006;culprit_silas_crowe",
      "level_casino_cheat;Casino Cheat;vilain-10;level_preview_007;culprit_nora_quinn",
      "level_burned_bakery;Burned Bakery;vilain-11;level_preview_008;culprit_otto_brandt",
      "level_zoo_escape;Zoo Escape;vilain-12;level_preview_009;culprit_hazel_moss",
      "level_hotel_blackmail;Hotel Blackmail;vilain-13;level_preview_010;culprit_leon_sharpe",
      "level_vanished_violinist;Vanished Violinist;vilain-14;level_preview_011;culprit_ivy_carver",
      "level_harbour_smuggler;Harbour Smuggler;vilain-15;level_preview_012;culprit_jack_mercer",
      "level_broken_safe;Broken Safe;vilain-16;level_preview_013;culprit_greta_voss",
      "level_circus_sabotage;Circus Sabotage;vilain-17;level_preview_014;culprit_felix_rook",
      "level_midnight_burglar;Midnight Burglar;vilain-18;level_preview_015;culprit_mabel_stone",
      "level_library_arson;Library Arson;vilain-19;level_preview_016;culprit_hugo_pratt",
      "level_kidnapped_parrot;Kidnapped Parrot;vilain-20;level_preview_017;culprit_len_dorsey",
      "level_ferris_wheel_fall;Ferris Wheel Fall;vilain-21;level_preview_018;culprit_carl_weston",
      "level_counterfeit_coins;Counterfeit Coins;vilain-22;level_preview_019;culprit_vera_holt",
      "level_stolen_trophy;Stolen Trophy;vilain-23;level_preview_020;culprit_dexter_lane",
      "level_vineyard_fraud;Vineyard Fraud;vilain-24;level_preview_021;culprit_rosa_vance",
      "level_rooftop_chase;Rooftop Chase;vilain-25;level_preview_022;culprit_miles_kerr",
      "level_opera_house_scream;Opera House Scream;vilain-26;level_preview_023;culprit_delia_frost",
      "level_mayor_s_letter;Mayor's Letter;vilain-27;level_preview_024;culprit_oscar_penn",
      "level_garden_gnome_theft;Garden Gnome Theft;vilain-28;level_preview_025;culprit_tess_bolton",
      "level_taxi_hit_and_run;Taxi Hit and Run;vilain-29;level_preview_026;culprit_maggie_reed",
      "level_diamond_swap;Diamond Swap;vilain-50;level_preview_027;culprit_bruno_kemp",
      "level_flower_shop_fire;Flower Shop Fire;vilain-51;level_preview_028;culprit_dave_lark",
      "level_frozen_lake;Frozen Lake;vilain-52;level_preview_029;culprit_gus_harlow",
      "level_hacked_bank_card;Hacked Bank Card;vilain-53;level_preview_030;culprit_neil_forbes",
      "level_missing_bride;Missing Bride;vilain-54;level_preview_031;culprit_rudy_slade",
      "level_jewellery_store_raid;Jewellery Store Raid;vilain-55;level_preview_032;culprit_ray_coburn",
      "level_cinema_blackout;Cinema Blackout;vilain-56;level_preview_033;culprit_candy_wells",
      "level_fake_doctor;Fake Doctor;vilain-57;level_preview_034;culprit_frank_doyle",
      "level_stolen_recipe;Stolen Recipe;vilain-58;level_preview_035;culprit_lily_fenwick",
      "level_antique_clock;Antique Clock;vilain-59;level_preview_036;culprit_ivan_pike",
      "level_ski_resort_accident;Ski Resort Accident;vilain-60;level_preview_037;culprit_sam_ridley",
      "level_prison_break;Prison Break;vilain-61;level_preview_038;culprit_max_garrow",
      "level_farmer_s_revenge;Farmer's Revenge;vilain-62;level_preview_039;culprit_june_harper",
      "level_golden_statue;Golden Statue;vilain-63;level_preview_040;culprit_floyd_mason",
      "level_subway_ambush;Subway Ambush;vilain-64;level_preview_041;culprit_iris_crane",
      "level_mansion_party;Mansion Party;vilain-65;level_preview_042;culprit_vince_archer",
      "level_fishing_boat_mystery;Fishing Boat Mystery;vilain-49;level_preview_043;culprit_karl_dunmore",
      "level_dentist_s_secret;Dentist's Secret;vilain-1;level_preview_044;culprit_sylvia_hart",
      "level_robot_factory;Robot Factory;vilain-2;level_preview_050;culprit_dean_wolfe",
      "level_carnival_mask;Carnival Mask;vilain-3;level_preview_051;culprit_percy_lyons",
      "level_radio_station_threat;Radio Station Threat;vilain-4;level_preview_052;culprit_tony_drake",
      "level_lost_heir;Lost Heir;vilain-5;level_preview_053;culprit_jay_renner",
      "level_desert_motel;Desert Motel;vilain-6;level_preview_054;culprit_stella_shaw",
  };
  return rows;
}

const std::vector<std::string_view>& CaseTableRows::FamousLevelRows() {
  static const std::vector<std::string_view> rows = {
      "level_the_velvet_phantom;The Velvet Phantom;vilain-22;vilain-22;culprit_velvet_phantom",
      "level_the_clockmaker;The Clockmaker;vilain-25;vilain-25;culprit_clockmaker",
      "level_the_red_widow;The Red Widow;vilain-28;vilain-28;culprit_red_widow",
      "level_the_silent_tailor;The Silent Tailor;vilain-51;vilain-51;culprit_silent_tailor",
      "level_the_porcelain_doll;The Porcelain Doll;vilain-54;vilain-54;culprit_porcelain_doll",
      "level_the_marsh_strangler;The Marsh Strangler;vilain-57;vilain-57;culprit_marsh_strangler",
      "level_the_cobra_twins;The Cobra Twins;vilain-60;vilain-60;culprit_cobra_twins",
      "level_the_paper_crane;The Paper Crane;vilain-63;vilain-63;culprit_paper_crane",
      "level_the_iron_baron;The Iron Baron;vilain-49;vilain-49;culprit_iron_baron",
      "level_the_night_chemist;The Night Chemist;vilain-3;vilain-3;culprit_night_chemist",
      "level_the_masked_pianist;The Masked Pianist;vilain-6;vilain-6;culprit_masked_pianist",
      "level_the_glass_spider;The Glass Spider;vilain-10;vilain-10;culprit_glass_spider",
      "level_the_storm_captain;The Storm Captain;vilain-13;vilain-13;culprit_storm_captain",
      "level_the_golden_jackal;The Golden Jackal;vilain-16;vilain-16;culprit_golden_jackal",
  };
  return rows;
}

const std::vector<std::string_view>& CaseTableRows::VIPLevelRows() {
  static const std::vector<std::string_view> rows = {
      "level_royal_jewels;Royal Jewels;vilain-12;vilain-12;culprit_white_duke",
      "level_senator_s_yacht;Senator's Yacht;vilain-19;vilain-19;culprit_yacht_tycoon",
      "level_billionaire_s_vault;Billionaire's Vault;vilain-26;vilain-26;culprit_vault_king",
      "level_film_star_scandal;Film Star Scandal;vilain-53;vilain-53;culprit_starlets_double",
      "level_presidential_train;Presidential Train;vilain-60;vilain-60;culprit_train_ghost",
  };
  return rows;
}

const std::vector<std::string_view>& CaseTableRows::SecretLevelRows() {
  static const std::vector<std::string_view> rows = {
      "level_tiger_kidnapping;Tiger Kidnapping;vilain-49;SecretLevel_preview_000;culprit_tiger_king",
      "level_secret_laboratory;Secret Laboratory;vilain-5;SecretLevel_preview_001;culprit_doctor_white_coat",
      "level_underground_casino;Underground Casino;vilain-11;SecretLevel_preview_002;culprit_casino_king",
      "level_ghost_ship;Ghost Ship;vilain-16;SecretLevel_preview_003;culprit_ghost_captain",
      "level_spy_exchange;Spy Exchange;vilain-21;SecretLevel_preview_004;culprit_double_agent",
      "level_sunken_treasure;Sunken Treasure;vilain-26;SecretLevel_preview_005;culprit_deep_sea_hunter",
      "level_masquerade_ball;Masquerade Ball;vilain-51;SecretLevel_preview_006;culprit_masked_dancer",
  };
  return rows;
}
