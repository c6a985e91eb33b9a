/*
 * Holds the message classes against JSON texts in both directions. Requests are built and their
 * output is compared byte for byte; server messages are read with ReadMessage and written back
 * with ToJson, and must give the identical text, so key names, member order and the leaving out of
 * unset members all have to agree. The last tests settle which oddities in a text are passed over
 * and which are refused with a JsonError.
 */
#include <gmock/gmock.h>

#include "protocol/wire/known_types.h"
#include "protocol/wire/message_reader.h"
#include "protocol/wire/naming_strategy.h"
#include "protocol/wire/record_json.h"

// The texts here are written out by hand, as the server would write them.
namespace tavo::KeshServer {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Throws when the message is of another class, so that the test stops with that reason and does
// not go on to use a null pointer.
template <class Class>
std::shared_ptr<Class> ReadAs(std::string_view text) {
    const auto message = As<Class>(ReadMessage(text));
    if (!message) throw std::logic_error("read as another class");
    return message;
}

TEST(WireText, KeysAreShortened) {
    // In the plain case each capitalised word keeps its first three characters:
    // ResolutionDecreaseThresholdms gives Res, Dec and Thr. A capital directly before a word
    // belongs to it, so XSize becomes XSi and CraftingQDiff ends in QDi; of the two capitals in
    // AHRequiredLevel just the second stays. Capitals that trail a word are dropped, as in
    // SkillID, while a name made up of capitals alone, such as DPI, stays whole.
    const std::pair<const char*, const char*> cases[] = {{"MessId", "MesId"},
                                                         {"CraftingQ", "Cra"},
                                                         {"CraftingQDiff", "CraQDi"},
                                                         {"AHRequiredLevel", "HReLev"},
                                                         {"TeamARating", "TeaARa"},
                                                         {"SkillID", "Ski"},
                                                         {"XSize", "XSi"},
                                                         {"MyAuctions", "MyAuc"},
                                                         {"DPI", "DPI"},
                                                         {"x", "x"},
                                                         {"A1b_C_d", "A1bC_d"},
                                                         {"ResolutionDecreaseThresholdms", "ResDecThr"}};
    for (const auto& [name, key] : cases) EXPECT_EQ(TavoNamingStrategy::ResolvePropertyName(name), key);
}

TEST(WireText, EveryRequest) {
    // Puts type and id in front, as every request opens with these two, so a case lists just its
    // own members. A request without members must not leave a comma behind.
    const auto expect = [](const MessageWrapper& request, std::string_view type, int id,
                           std::string_view members = "") {
        const std::string_view comma = members.empty() ? "" : ",";
        EXPECT_EQ(request.ToJson(), fmt::format(R"({{"$type":"{}","MesId":{}{}{}}})", type, id, comma, members));
    };
    // With unequal coordinates and one of them negative, swapped members or a lost sign would
    // show.
    const Vector2Int cell{12, -3};
    // An unset token is left out altogether, while the unset version is written as -1.
    expect(AuthRequest(), "AuthRequest", 1, R"("Ver":-1)");
    expect(AuthRequest("t", 19), "AuthRequest", 1, R"("Tok":"t","Ver":19)");
    expect(BuildRequest(4, 1, cell, PlacementOrientation::West), "BuildRequest", 6,
           R"("BuiId":4,"BuiLev":1,"RooPos":{"x":12,"y":-3},"Ori":6)");
    expect(BuySegmentRequest(cell), "BuySegmentRequest", 7, R"("Pos":{"x":12,"y":-3})");
    expect(CraftingOrderReq(), "CraftingOrderReq", 8, R"("IteId":-1,"Amo":1)");
    // The largest 64-bit amount has to come out digit by digit, not rounded as a floating-point
    // number would be.
    expect(CraftingOrderReq(2, INT64_MAX), "CraftingOrderReq", 8, R"("IteId":2,"Amo":9223372036854775807)");
    expect(CraftingOrderCancelation(5), "CraftingOrderCancelation", 9, R"("OrdId":5)");
    expect(UpgradeBuildingRequest(cell), "UpgradeBuildingRequest", 10, R"("BuiPos":{"x":12,"y":-3})");
    expect(CompleteQuestRequest(5), "CompleteQuestRequest", 11, R"("QueId":5)");
    expect(DemolishRequest(4, cell), "DemolishRequest", 12, R"("BuiId":4,"RooPos":{"x":12,"y":-3})");
    expect(GetAuctionsReqeust(1, 2), "GetAuctionsReqeust", 13, R"("IteId":1,"Pag":2)");
    expect(CreateAuctionRequest(1, 2, 3), "CreateAuctionRequest", 14, R"("IteId":1,"PriPerUni":2,"Amo":3)");
    expect(PurchaseItemRequest(1, 2, 3), "PurchaseItemRequest", 15, R"("IteId":1,"Amo":2,"CalPri":3)");
    expect(GetUserAuctionsRequest(), "GetUserAuctionsRequest", 16);
    expect(RemoveAuctionRequest(""), "RemoveAuctionRequest", 17, R"("AucId":"")");
    expect(CompleteMapQuestRequest("q"), "CompleteMapQuestRequest", 18, R"("MapQueId":"q")");
    expect(RepositionBuildingRequest(4, 2, cell, {1, 2}, PlacementOrientation::NorthEast), "RepositionBuildingRequest",
           19, R"("BuiId":4,"BuiLev":2,"IniPos":{"x":12,"y":-3},"NewPos":{"x":1,"y":2},"Ori":1)");
    expect(BuyAndSetAvatarRequest(3), "BuyAndSetAvatarRequest", 20, R"("AvaId":3)");
    // Text beyond ASCII goes out as it is. The quote, the backslash and the newline get their
    // short escapes, and the control character 1 gets the long form.
    expect(ChangeDisplayNameRequest("Zoë \"\\\n\x01"), "ChangeDisplayNameRequest", 21,
           R"("NewNam":"Zoë \"\\\n\u0001")");
    expect(PaintBuildingRequest(), "PaintBuildingRequest", 23,
           R"("RooCol":-1,"WalCol":-1,"BuiId":0,"Pos":{"x":0,"y":0})");
    // The constructor takes the colours last, but they are written first, so the order of
    // arguments says nothing about the order on the wire.
    expect(PaintBuildingRequest(4, cell, 1, 2), "PaintBuildingRequest", 23,
           R"("RooCol":1,"WalCol":2,"BuiId":4,"Pos":{"x":12,"y":-3})");
    expect(GatherDirovRequest(4, cell), "GatherDirovRequest", 24, R"("BuiId":4,"Pos":{"x":12,"y":-3})");
    expect(AdStartRequest(AdType::Diamonds), "AdStartRequest", 26, R"("Typ":2)");
    expect(AdCompletedRequest(), "AdCompletedRequest", 27);
    expect(PingRequest(), "PingRequest", 28);
    expect(LeaderboardRequest(), "LeaderboardRequest", 30);
    // A default hero still writes its class and its skills, zeros included; looks, gear,
    // attributes and public details are unset and left out.
    expect(UpdateCharacterRequest(std::make_shared<ArenaCharacter>()), "UpdateCharacterRequest", 32,
           R"("Cha":{"ChaCla":0,"Ski":{"TotPoi":0,"PoiSpe":0,"SelSki":{}}})");
    expect(DeleteArenaItemRequest("i"), "DeleteArenaItemRequest", 33, R"("IteInsId":"i")");
    expect(SearchArenaMatchRequest(), "SearchArenaMatchRequest", 34);
    // Classes travel as their enum values, here 8 and 256, and not as names.
    expect(InitiateBattleRequest(CharacterClasses::Mage, CharacterClasses::Ranger), "InitiateBattleRequest", 35,
           R"("TeaClaOne":8,"TeaClaTwo":256)");
    expect(SelectSkillRequest(3), "SelectSkillRequest", 36, R"("Ski":3)");
    expect(ClearSelectedSkillsRequest(), "ClearSelectedSkillsRequest", 37);
    expect(ForgeItemRequest(), "ForgeItemRequest", 38,
           R"("RarAug":false,"MytAug":false,"ArmTyp":0,"ArmCla":0,"WeaTyp":0)");
    // An id of 0 is written like any other.
    expect(BattleCompleteRequest(), "BattleCompleteRequest", 0);
}

TEST(WireText, TheShortServerMessages) {
    // Each text lists its members in the order in which they are written, so reading it and
    // writing it again must change nothing. That includes fractions: 0.6 and 33.5 have to come
    // back without extra digits. 32767 is the largest number a grid cell takes, and the refusal of
    // 32768 is tested further down.
    for (
        const std::string_view text :
        {R"({"$type":"ErrorResponse","MesId":0,"MesGui":"g","ErrDes":"No","ErrId":3,"Fat":true})",
         R"({"$type":"AppVersionUpdateResponse","MesId":4})",
         R"({"$type":"DebugMessage","MesId":5,"AvaGri":[[1,-2],[3,32767]]})", R"({"$type":"PingResponse","MesId":29})",
         R"({"$type":"AuthResponse","MesId":2,"Use":{"Wal":{"Coi":1,"Dia":2},"LevDet":{"Lev":3,"ExpInLev":4,"ExpNee":-1},)"
         R"("PubDet":{"PubId":"p","DisNam":"Ann","SelAva":5}},"AppSet":{"SecPerTic":1,"AucMaxHou":2,"VerNum":3,"HReLev":4,)"
         R"("DynResSet":{"Act":true,"ScaLim":[{"DPI":320,"MinSca":0.6}],"ResDecThr":33.5,"ResIncThr":20,"ScaSte":0.1,)"
         R"("NumFraAvg":30},"RatUsSet":{"IniDisLev":5,"ShoAgaAft":6},"DisLin":"l"}})"}) {
        EXPECT_EQ(ReadMessage(text)->ToJson(), text);
    }
}

TEST(WireText, ATownUpdateWithEveryMember) {
    // A Building carries a type name in MapPla, where several kinds of placement are mixed, but
    // none in AvaBui, which holds buildings anyway; writing it in the wrong place would break the
    // comparison. The price of 5000000000 and the same count under CraIte need more than 32 bits.
    // Item keys stand as 9 and then 2, so dictionaries must keep the order received and not sort.
    constexpr std::string_view text =
        R"({"$type":"DataUpdate","MesId":3,"Upd":4095,"Map":{"MapIns":1,"MapSeg":[{"Pos":{"x":1,"y":-1}}],"MapPla":[)"
        R"({"$type":"Building","Ori":2,"Pos":{"x":4,"y":5},"BuiNam":"Mill","BuiId":1,"BuiLev":2,"XSi":3,"YSi":2,"ReqLev":4,)"
        R"("Pri":5000000000,"DirPri":6,"CanBeRem":true,"TimToBeBui":7,"Com":8,"Gat":{"RatPerTic":[1,2,3],"BonPer":[0.5,0,1]},)"
        R"("Res":{"PerCiv":9},"Pop":{"Civ":10},"Pro":{"CraQueSlo":1},"QueBon":{"GolBon":0.1,"XpBon":0.2},"ResBon":{"Res":[4,5,6]},)"
        R"("DirBon":{"CryForGat":1,"CryPerTim":2,"TimPer":3,"LasProTim":4},)"
        R"("Pai":{"RooSelCol":1,"RooPaiPri":2,"WalSelCol":3,"WalPaiPri":4},"Cur":1,"ReqIte":{"7":3}},)"
        R"({"$type":"Mountain","Ori":0,"Pos":{"x":1,"y":1},"Rad":9},{"$type":"Vegetation","Ori":0,"Pos":{"x":2,"y":2}},)"
        R"({"$type":"Lake","Ori":0,"Pos":{"x":3,"y":3},"Rad":8},{"$type":"Tree","Ori":7,"Pos":{"x":4,"y":4},"TreId":2},)"
        R"({"$type":"QuestPlacement","Ori":0,"Pos":{"x":5,"y":5},"GamObjId":1,"Que":{"Typ":2,"Coi":1,"Tok":2,"ExpRew":3,"AvaUnt":-1,)"
        R"("TimCre":4,"QueGui":"q","Com":true,"Ite":{"1":2},"TokTwo":5},"XSi":2,"YSi":3},{"Ori":0,"Pos":{"x":6,"y":6}}],"SegPri":900},)"
        R"("AvaBui":[{"Ori":0,"Pos":{"x":0,"y":0},"BuiId":2,"BuiLev":1,"CanBeRem":false,)"
        R"("Pai":{"RooSelCol":0,"RooPaiPri":-1,"WalSelCol":0,"WalPaiPri":-1}}],)"
        R"("Inv":{"ResAmo":[1,2,3],"ResLim":[4,5,6],"MapIns":1,"LasProTim":7,"DirCry":8,"CraIte":{"9":1,"2":5000000000}},)"
        R"("LogUse":{"LevDet":{"Lev":3,"ExpInLev":4,"ExpNee":5},"PubDet":{"SelAva":-1}},)"
        R"("Cra":{"LasProTim":1,"CraOrd":[{"OrdId":123456,"CraId":2,"AmoToCra":3,"Com":4,"TimReq":5}],"MapIns":1,"MaxOrd":2},)"
        R"("AvaCra":[{"Nam":"Nail","CraId":1,"TimToCra":2,"Tie":3,"ReqCom":[{"ReqIteId":4,"AmoReq":5}],"ReqRes":[6,7]}],)"
        R"("Que":{"MapIns":1,"ActQue":[{"Typ":1,"CoiRew":1,"TokRew":2,"ExpRew":3,"AvaUnt":4,"TimCre":5,"QueId":6,"Com":true,"ReqIte":{"1":2}}]},)"
        R"("AucDat":{"AucPerPag":10,"CurPag":1,"VieDat":{"Res":{"30":1,"10":2,"20":3}},)"
        R"("MyAuc":[{"UseNam":"Ann","AucId":"a","IteId":1,"Amo":3,"PriPerUni":250,"Cre":4,"Exp":5,"TotPri":750}],)"
        R"("MyRes":[{"IteId":1,"BouBy":{"SelAva":2},"TimSta":3,"Amo":4,"PriPerUni":5,"Exp":true,"TotPri":20}]},)"
        R"("AvaPur":[{"$type":"UserAvatar","Id":1,"Cur":1,"Pri":2},{"Id":3,"Cur":0,"Pri":4}],"UsePurInv":{"OwnIte":{"1":1}},)"
        R"("AdsUpdDat":{"MesId":25,"NexAva":1,"CoiAdVal":2,"DiaAdVal":3},)"
        R"("LeaDat":{"LasRes":{"Con":true,"PubUseId":"p","Pos":1,"Pri":2,"PriTyp":2,"Cre":3},)"
        R"("ActLea":{"Tie":1,"Exp":2,"PriVal":[3,4],"PriTyp":1,"VieEnt":[{"PubDet":{"SelAva":1},"UseMapVal":5}]}}})";
    const auto update = ReadAs<DataUpdate>(text);
    EXPECT_EQ(update->ToJson(), text);

    std::vector<int> kinds;
    for (const auto& placement : update->Map->MapPlacements) kinds.push_back(static_cast<int>(placement->Type));
    // The kind follows from the class that the type name selects, as no member of the text states
    // it: the building is 4, the mountain 1, and the last placement, which has no type name, 0.
    EXPECT_THAT(kinds, ElementsAre(4, 1, 2, 3, 5, 6, 0));
    // The text gives this building no size, and that must stay distinct from a size of 0, or the
    // size would appear when the update is written.
    EXPECT_EQ(update->AvailiableBuildings.at(0)->XSize, std::nullopt);
    // Prices keep the order received, 30 before 10. Total prices depend on it, because the rows
    // are used up in this order.
    EXPECT_THAT(update->AuctionData->ViewData->Results.Entries(), ElementsAre(Pair(30, 1), Pair(10, 2), Pair(20, 3)));

    // The original is changed after the copy is made. The copy must still write the old text, so
    // it cannot share the building or its paint with the original.
    const auto copy = Clone(update);
    As<Building>(update->Map->MapPlacements[0])->Paint->RoofSelectedColor = 5;
    EXPECT_EQ(copy->ToJson(), text);
}

TEST(WireText, AnArenaUpdateWithEveryMember) {
    // Ends in a comma so that the members of armour or weapon can follow directly. The bonuses
    // have no comma at either end, because they close the armour but stand in the middle of the
    // weapon.
    const std::string item =
        R"("IteInsId":"i","ArcId":1,"PreId":2,"ImaId":3,"Rar":4,"Tie":5,"UpgBon":0.5,"MaxUpg":6,"CurUpgLev":7,"UpgCur":1,"Nam":"n",)";
    const std::string bonuses = R"("StrBon":1,"DexBon":2,"IntBon":3,"VitBon":4)";
    const std::string armor = item + R"("ACl":3,"ArmEquTyp":8,"BonArm":12,"BonMagRes":5,)" + bonuses;
    const std::string weapon =
        item + R"("WeaEquTyp":4,"WTy":2,"MinDam":3,"MaxDam":9,)" + bonuses + R"(,"AttSpe":1.5,"Ran":1)";
    std::string slots;
    // Ten slots get the same armour. With the off hand below, which holds armour too, that makes
    // eleven pieces, and the sums at the end count on this.
    for (const char* slot : {"Hel", "Sho", "Che", "Glo", "Boo", "Pan", "Bac", "Amu", "RinOne", "RinTwo"}) {
        slots += fmt::format(R"("{}":{{{}}},)", slot, armor);
    }
    // The off hand names its class and the ten slots do not: it can hold a weapon or armour, so
    // the type has to be stated. The same hero text is used twice, as the player's own character
    // and as a member of a battle team.
    const std::string hero =
        R"({"PubDet":{"SelAva":1},"ChaCla":64,"App":{"Mal":false,"SelSkiId":1,"SelFacId":2,"SelFacDecOne":3,"SelFacDecTwo":4,)"
        R"("SelHaiColId":5,"SelFacHaiId":6,"SelHaiId":7},"EquGea":{)" +
        slots + R"("MaiHan":{)" + weapon + R"(},"OffHan":{"$type":"ArenaArmorItem",)" + armor +
        R"(}},"BasAtt":{"TotPoi":9,"PoiSpe":8,"Str":1,"Dex":2,"Int":3,"Vit":4,"HasUnsPoi":true},)"
        R"("Ski":{"TotPoi":5,"PoiSpe":4,"SelSki":{"9":1,"3":3}}})";
    const std::string text =
        R"({"$type":"ArenaDataUpdate","MesId":31,"Upd":63,"ArePro":{"UseId":"u","Rat":1200},"AreCha":)" + hero +
        R"(,"Inv":{"Gea":[{"$type":"ArenaWeaponItem",)" + weapon +
        R"(}],"InvLim":30,"RarAug":1,"MytAug":2,"LegAug":3},)" + R"("BatDat":{"BatId":"b","TeaAlp":[)" + hero +
        R"(],"TeaBra":[],"TeaARa":1,"TeaBRa":2},)"
        R"("AreDatCon":{"AreSkiDat":[{"SkiCla":3,"SkiNam":"s","SkiId":1,"ReqSkiId":2,"ReqPoiInCla":3,"SkiLev":4,"MaxSkiLev":5,)"
        R"("ExcSkiIds":[6],"RepSkiIds":[],"BasSkiVal":[[1,2],[3]],"BasSkiMod":[[0.1]],"Dur":[[2.5]],"SkiMod":2,"Des":"d"}],)"
        R"("HeaPoiPerLev":1,"HeaPoiPerVit":2,"AttDamPerStr":3,"AttDamPerDex":4,"AttDamPerInt":5,"AttSpePerDex":0.01,"MinAttSpe":0.4,)"
        R"("AreForQuaCha":[[70,-1]]},"AreForDat":{"WeaSch":[{"Tie":1,"Mat":{"5":1,"2":3},"ImaOf":2,"WeaTyp":8}],)"
        R"("ArmSch":[{"Tie":1,"ImaOf":2,"ArmTyp":10,"ArmCla":1}],"AreForPro":{"CurTie":1,"ProInTie":2,"TieProGoa":3}}})";
    const auto update = ReadAs<ArenaDataUpdate>(text);
    EXPECT_EQ(update->ToJson(), text);
    // Eleven pieces of armour and one weapon.
    EXPECT_EQ(update->ArenaChar->UpdatedAttributes(), (UpdatedCharacterAttributes{13, 26, 39, 52, 132, 55}));
}

TEST(WireText, WhatIsMissingNullOrUnknownLeavesTheDefaults) {
    // The unknown member New holds an object with an array and must be skipped as a whole, so that
    // the members after it are still read.
    const auto update = ReadAs<DataUpdate>(
        R"({"$type":"DataUpdate","New":{"Map":[1]},"Upd":99999,"Map":null,"LogUse":{"UseId":"u","LevDet":null},)"
        R"("LeaDat":{"ActLea":{}},"AvaCra":[null,{}],"AucDat":{"MyAuc":[{"TotPri":5,"ShaDea":true}]}})");
    // The text has no id, so this one comes with the class.
    EXPECT_EQ(update->MessId, MessageIdentifier::DataUpdate);
    // A value is kept as a number even where the enum may have no name for it.
    EXPECT_EQ(static_cast<int>(update->Updated), 99999);
    EXPECT_EQ(update->Map, nullptr);
    // An absent list is marked as not present, which is more than being empty: DataState keeps its
    // old list for the one and clears it for the other.
    EXPECT_FALSE(update->AvailiableBuildings.IsPresent());
    EXPECT_FALSE(update->LoggedUser->UserId.IsPresent());
    // The null leaves the details that were there by default, so they can be read without a check.
    // Map above has no such default and stays null.
    EXPECT_EQ(update->LoggedUser->LevelDets->Level, 0);
    EXPECT_EQ(update->LeaderboardData->ActiveLeaderboard->Tier, -1);
    // The null entry is dropped and the empty object becomes a craftable with defaults, three zero
    // resources among them.
    ASSERT_EQ(update->AvailiableCraftables.size(), 1u);
    EXPECT_THAT(update->AvailiableCraftables[0]->RequiredResources, ElementsAre(0, 0, 0));
    // The text says true, yet the member keeps its default: it is not filled from the wire.
    EXPECT_FALSE(update->AuctionData->MyAuctions.at(0)->ShadyDeal);
}

TEST(WireText, ATypeNameCountsOnlyInFirstPlace) {
    // In second place the type name is passed over, and the result is a plain wrapper. Its id of 3
    // names a data update, but its class does not.
    const auto bare = ReadAs<MessageWrapper>(R"({"MesId":3,"$type":"DataUpdate"})");
    EXPECT_EQ(bare->MessId, MessageIdentifier::DataUpdate);
    EXPECT_FALSE(bare->IsData());
    EXPECT_FALSE(bare->IsError());
    // The class decides here and not the id, so a wrapper that merely carries the right id throws.
    // A null pointer, in contrast, gives null back.
    EXPECT_THROW(GetData(bare), std::bad_cast);
    EXPECT_EQ(GetArenaData(nullptr), nullptr);
    // Whatever follows the comma in a type name plays no part in finding the class.
    EXPECT_TRUE(ReadMessage(R"({"$type":"ErrorResponse, Server","MesId":3})")->IsError());
}

TEST(WireText, WhatDoesNotBindIsRefused) {
    // Type names must match in case, be strings, and name a class that can be received in that
    // place: a request is refused, and so is a Tree among the buildings or as a message. Numbers
    // must fit their member exactly, and the three large ones are each one past the limit, of 64,
    // 16 and 32 bits. Nothing is converted, so 1.5 and "3" are no ids, and an array does not pass
    // for an object.
    for (const std::string_view text : {
             R"({"$type":"dataUpdate"})",
             R"({"$type":"Tree"})",
             R"({"$type":"SelectSkillRequest"})",
             R"({"$type":3})",
             R"({"$type":"DataUpdate","Map":{"$type":"MapData"}})",
             R"({"$type":"DataUpdate","Map":{"MapPla":[{"$type":"MapPlacement"}]}})",
             R"({"$type":"DataUpdate","AvaBui":[{"$type":"Tree"}]})",
             R"({"$type":"DataUpdate","Map":[]})",
             R"({"$type":"DataUpdate","Inv":{"CraIte":{"seven":1}}})",
             R"({"$type":"DataUpdate","Inv":{"DirCry":9223372036854775808}})",
             R"({"$type":"DebugMessage","AvaGri":[[32768]]})",
             R"({"MesId":2147483648})",
             R"({"MesId":1.5})",
             R"({"MesId":"3"})",
         }) {
        EXPECT_THROW(ReadMessage(text), JsonError) << text;
    }
}

}  // namespace
}  // namespace tavo::KeshServer
