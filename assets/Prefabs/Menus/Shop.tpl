# The skateshop page: five tab buttons along the bottom, one panel per tab on
# the right (perk rows and their detail, the three shipments, the stance
# buttons, the six trick lists with the upgrade panel and the gesture hint),
# and over the skater on the left the drag area that turns it.
object Shop active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuShop IncludeBackdrop=false
    tabSelected=UI/tab
    tabUnselected=UI/tab
    buttonSelected=UI/button
    buttonUnselected=UI/button
    PerksSprites=[UI/perk_score UI/perk_multiplier UI/perk_ollie UI/perk_rotation UI/perk_coin UI/perk_drink UI/perk_crate UI/perk_continue]
    ConsumablesButton=@Tabs/Consumables
    ConsumablesPanel=@ConsumablesPanel
    PerksButton=@Tabs/Perks
    PerksPanel=@PerksPanel
    OutfitsButton=@Tabs/Outfits
    OutfitsPanel=@OutfitsPanel
    TricksButton=@Tabs/Tricks
    TricksPanel=@TricksPanel
    InfoButton=@Tabs/Info
    InfoPanel=@InfoPanel
    PerksNotification=@Tabs/Perks/Badge
    PerksNotificationText=@Tabs/Perks/Badge/Text
    OutfitsNotification=@Tabs/Outfits/Badge
    OutfitsNotificationText=@Tabs/Outfits/Badge/Text
    TricksNotification=@Tabs/Tricks/Badge
    TricksNotificationText=@Tabs/Tricks/Badge/Text
    DragScrollView=@Drag
    DragContent=@Drag/Content
    ItemLevelPipOffColor=#3A4250FF
    ItemLevelPipOnColor=#3FB8FFFF
    PerksButtons=[@PerksPanel/Rows/Score @PerksPanel/Rows/StartMult @PerksPanel/Rows/Ollie @PerksPanel/Rows/Rotation @PerksPanel/Rows/Coin @PerksPanel/Rows/Drink @PerksPanel/Rows/Crate @PerksPanel/Rows/GetUp]
    PerksLevelTexts=[@PerksPanel/Rows/Score/Level @PerksPanel/Rows/StartMult/Level @PerksPanel/Rows/Ollie/Level @PerksPanel/Rows/Rotation/Level @PerksPanel/Rows/Coin/Level @PerksPanel/Rows/Drink/Level @PerksPanel/Rows/Crate/Level @PerksPanel/Rows/GetUp/Level]
    PerksLevelUps=[@PerksPanel/Rows/Score/LevelUp @PerksPanel/Rows/StartMult/LevelUp @PerksPanel/Rows/Ollie/LevelUp @PerksPanel/Rows/Rotation/LevelUp @PerksPanel/Rows/Coin/LevelUp @PerksPanel/Rows/Drink/LevelUp @PerksPanel/Rows/Crate/LevelUp @PerksPanel/Rows/GetUp/LevelUp]
    PerksNotifications=[@PerksPanel/Rows/Score/Badge @PerksPanel/Rows/StartMult/Badge @PerksPanel/Rows/Ollie/Badge @PerksPanel/Rows/Rotation/Badge @PerksPanel/Rows/Coin/Badge @PerksPanel/Rows/Drink/Badge @PerksPanel/Rows/Crate/Badge @PerksPanel/Rows/GetUp/Badge]
    PerksNotificationTexts=[@PerksPanel/Rows/Score/Badge/Text @PerksPanel/Rows/StartMult/Badge/Text @PerksPanel/Rows/Ollie/Badge/Text @PerksPanel/Rows/Rotation/Badge/Text @PerksPanel/Rows/Coin/Badge/Text @PerksPanel/Rows/Drink/Badge/Text @PerksPanel/Rows/Crate/Badge/Text @PerksPanel/Rows/GetUp/Badge/Text]
    PerksItemIcon01=@PerksPanel/Detail/Icon
    PerksItemNameText=@PerksPanel/Detail/Name
    PerksItemDescriptionText=@PerksPanel/Detail/Description
    PerksLevelPips=[@PerksPanel/Detail/Pips/Pip0 @PerksPanel/Detail/Pips/Pip1 @PerksPanel/Detail/Pips/Pip2 @PerksPanel/Detail/Pips/Pip3 @PerksPanel/Detail/Pips/Pip4 @PerksPanel/Detail/Pips/Pip5 @PerksPanel/Detail/Pips/Pip6 @PerksPanel/Detail/Pips/Pip7 @PerksPanel/Detail/Pips/Pip8 @PerksPanel/Detail/Pips/Pip9]
    PerksLevelPipPops=[@PerksPanel/Detail/Pips/Pip0 @PerksPanel/Detail/Pips/Pip1 @PerksPanel/Detail/Pips/Pip2 @PerksPanel/Detail/Pips/Pip3 @PerksPanel/Detail/Pips/Pip4 @PerksPanel/Detail/Pips/Pip5 @PerksPanel/Detail/Pips/Pip6 @PerksPanel/Detail/Pips/Pip7 @PerksPanel/Detail/Pips/Pip8 @PerksPanel/Detail/Pips/Pip9]
    PerksLevelPipFx=[@PerksPanel/Detail/Pips/Pip0/Fx @PerksPanel/Detail/Pips/Pip1/Fx @PerksPanel/Detail/Pips/Pip2/Fx @PerksPanel/Detail/Pips/Pip3/Fx @PerksPanel/Detail/Pips/Pip4/Fx @PerksPanel/Detail/Pips/Pip5/Fx @PerksPanel/Detail/Pips/Pip6/Fx @PerksPanel/Detail/Pips/Pip7/Fx @PerksPanel/Detail/Pips/Pip8/Fx @PerksPanel/Detail/Pips/Pip9/Fx]
    PerksItemCurrentBuffText=@PerksPanel/Detail/CurrentBuff
    PerksItemNextLevelText=@PerksPanel/Detail/Next/Level
    PerksItemNextBuffText=@PerksPanel/Detail/Next/Buff
    PerksItemNextCostText=@PerksPanel/Detail/Next/Upgrade/Cost
    PerksItemMaxBuffObj=@PerksPanel/Detail/Max
    PerksSelectedNotification=@PerksPanel/Detail/Next/Upgrade/Badge
    PerksSelectedNotificationText=@PerksPanel/Detail/Next/Upgrade/Badge/Text
    PerksUpgradePanelLocked=@PerksPanel/Detail/Next/Locked
    PerksUpgradeButton=@PerksPanel/Detail/Next/Upgrade
    ConsumablesShipmentEpicCost=@ConsumablesPanel/Epic/Buy/Cost
    ConsumablesShipmentEpicTitle=@ConsumablesPanel/Epic/Title
    ConsumablesShipmentEpicDescription=@ConsumablesPanel/Epic/Description
    ConsumablesShipmentEpicFx=@ConsumablesPanel/Epic/Fx
    ConsumablesShipmentEpicButton=@ConsumablesPanel/Epic/Buy
    ConsumablesShipmentRareCost=@ConsumablesPanel/Rare/Buy/Cost
    ConsumablesShipmentRareTitle=@ConsumablesPanel/Rare/Title
    ConsumablesShipmentRareDescription=@ConsumablesPanel/Rare/Description
    ConsumablesShipmentRareFx=@ConsumablesPanel/Rare/Fx
    ConsumablesShipmentRareButton=@ConsumablesPanel/Rare/Buy
    ConsumablesShipmentCommonCost=@ConsumablesPanel/Common/Buy/Cost
    ConsumablesShipmentCommonTitle=@ConsumablesPanel/Common/Title
    ConsumablesShipmentCommonDescription=@ConsumablesPanel/Common/Description
    ConsumablesShipmentCommonFx=@ConsumablesPanel/Common/Fx
    ConsumablesShipmentCommonButton=@ConsumablesPanel/Common/Buy
    InfoStanceRegularButton=@InfoPanel/Regular
    InfoStanceGoofyButton=@InfoPanel/Goofy
    TricksItemPrefab=Prefabs/Menus/ShopTrick
    OutfitsItemPrefab=Prefabs/Menus/ShopOutfit
    OutfitsCategoryButtons=[@OutfitsPanel/Categories/Face @OutfitsPanel/Categories/Hat @OutfitsPanel/Categories/Hair @OutfitsPanel/Categories/FacialHair @OutfitsPanel/Categories/FacialAcc @OutfitsPanel/Categories/Torso @OutfitsPanel/Categories/Pants @OutfitsPanel/Categories/Shoes @OutfitsPanel/Categories/Board]
    OutfitsCategoryNotifications=[@OutfitsPanel/Categories/Face/Badge @OutfitsPanel/Categories/Hat/Badge @OutfitsPanel/Categories/Hair/Badge @OutfitsPanel/Categories/FacialHair/Badge @OutfitsPanel/Categories/FacialAcc/Badge @OutfitsPanel/Categories/Torso/Badge @OutfitsPanel/Categories/Pants/Badge @OutfitsPanel/Categories/Shoes/Badge @OutfitsPanel/Categories/Board/Badge]
    OutfitsCategoryNotificationTexts=[@OutfitsPanel/Categories/Face/Badge/Text @OutfitsPanel/Categories/Hat/Badge/Text @OutfitsPanel/Categories/Hair/Badge/Text @OutfitsPanel/Categories/FacialHair/Badge/Text @OutfitsPanel/Categories/FacialAcc/Badge/Text @OutfitsPanel/Categories/Torso/Badge/Text @OutfitsPanel/Categories/Pants/Badge/Text @OutfitsPanel/Categories/Shoes/Badge/Text @OutfitsPanel/Categories/Board/Badge/Text]
    OutfitsCategoryUnlockedTexts=[@OutfitsPanel/Categories/Face/Unlocked @OutfitsPanel/Categories/Hat/Unlocked @OutfitsPanel/Categories/Hair/Unlocked @OutfitsPanel/Categories/FacialHair/Unlocked @OutfitsPanel/Categories/FacialAcc/Unlocked @OutfitsPanel/Categories/Torso/Unlocked @OutfitsPanel/Categories/Pants/Unlocked @OutfitsPanel/Categories/Shoes/Unlocked @OutfitsPanel/Categories/Board/Unlocked]
    OutfitsCategoryUnlockableTexts=[@OutfitsPanel/Categories/Face/Unlockable @OutfitsPanel/Categories/Hat/Unlockable @OutfitsPanel/Categories/Hair/Unlockable @OutfitsPanel/Categories/FacialHair/Unlockable @OutfitsPanel/Categories/FacialAcc/Unlockable @OutfitsPanel/Categories/Torso/Unlockable @OutfitsPanel/Categories/Pants/Unlockable @OutfitsPanel/Categories/Shoes/Unlockable @OutfitsPanel/Categories/Board/Unlockable]
    OutfitsSubCategoriesPanel=@OutfitsPanel/SubCategories
    OutfitsFaceSubCategoriesPanel=@OutfitsPanel/SubCategories/Face
    OutfitsFaceSubCategoryButtons=[@OutfitsPanel/SubCategories/Face/Faces @OutfitsPanel/SubCategories/Face/Beards @OutfitsPanel/SubCategories/Face/Glasses]
    OutfitsFaceSubCategoryNotifications=[@OutfitsPanel/SubCategories/Face/Faces/Badge @OutfitsPanel/SubCategories/Face/Beards/Badge @OutfitsPanel/SubCategories/Face/Glasses/Badge]
    OutfitsFaceSubCategoryNotificationTexts=[@OutfitsPanel/SubCategories/Face/Faces/Badge/Text @OutfitsPanel/SubCategories/Face/Beards/Badge/Text @OutfitsPanel/SubCategories/Face/Glasses/Badge/Text]
    OutfitsFaceSubCategoryUnlockedTexts=[@OutfitsPanel/SubCategories/Face/Faces/Unlocked @OutfitsPanel/SubCategories/Face/Beards/Unlocked @OutfitsPanel/SubCategories/Face/Glasses/Unlocked]
    OutfitsFaceSubCategoryUnlockableTexts=[@OutfitsPanel/SubCategories/Face/Faces/Unlockable @OutfitsPanel/SubCategories/Face/Beards/Unlockable @OutfitsPanel/SubCategories/Face/Glasses/Unlockable]
    OutfitsHatSubCategoriesPanel=@OutfitsPanel/SubCategories/Hat
    OutfitsHatSubCategoryButtons=[@OutfitsPanel/SubCategories/Hat/Forward @OutfitsPanel/SubCategories/Hat/Back @OutfitsPanel/SubCategories/Hat/Crooked @OutfitsPanel/SubCategories/Hat/Fun]
    OutfitsHatSubCategoryNotifications=[@OutfitsPanel/SubCategories/Hat/Forward/Badge @OutfitsPanel/SubCategories/Hat/Back/Badge @OutfitsPanel/SubCategories/Hat/Crooked/Badge @OutfitsPanel/SubCategories/Hat/Fun/Badge]
    OutfitsHatSubCategoryNotificationTexts=[@OutfitsPanel/SubCategories/Hat/Forward/Badge/Text @OutfitsPanel/SubCategories/Hat/Back/Badge/Text @OutfitsPanel/SubCategories/Hat/Crooked/Badge/Text @OutfitsPanel/SubCategories/Hat/Fun/Badge/Text]
    OutfitsHatSubCategoryUnlockedTexts=[@OutfitsPanel/SubCategories/Hat/Forward/Unlocked @OutfitsPanel/SubCategories/Hat/Back/Unlocked @OutfitsPanel/SubCategories/Hat/Crooked/Unlocked @OutfitsPanel/SubCategories/Hat/Fun/Unlocked]
    OutfitsHatSubCategoryUnlockableTexts=[@OutfitsPanel/SubCategories/Hat/Forward/Unlockable @OutfitsPanel/SubCategories/Hat/Back/Unlockable @OutfitsPanel/SubCategories/Hat/Crooked/Unlockable @OutfitsPanel/SubCategories/Hat/Fun/Unlockable]
    OutfitsTorsoSubCategoriesPanel=@OutfitsPanel/SubCategories/Torso
    OutfitsTorsoSubCategoryButtons=[@OutfitsPanel/SubCategories/Torso/Long @OutfitsPanel/SubCategories/Torso/Layered @OutfitsPanel/SubCategories/Torso/Short @OutfitsPanel/SubCategories/Torso/Tank]
    OutfitsTorsoSubCategoryNotifications=[@OutfitsPanel/SubCategories/Torso/Long/Badge @OutfitsPanel/SubCategories/Torso/Layered/Badge @OutfitsPanel/SubCategories/Torso/Short/Badge @OutfitsPanel/SubCategories/Torso/Tank/Badge]
    OutfitsTorsoSubCategoryNotificationTexts=[@OutfitsPanel/SubCategories/Torso/Long/Badge/Text @OutfitsPanel/SubCategories/Torso/Layered/Badge/Text @OutfitsPanel/SubCategories/Torso/Short/Badge/Text @OutfitsPanel/SubCategories/Torso/Tank/Badge/Text]
    OutfitsTorsoSubCategoryUnlockedTexts=[@OutfitsPanel/SubCategories/Torso/Long/Unlocked @OutfitsPanel/SubCategories/Torso/Layered/Unlocked @OutfitsPanel/SubCategories/Torso/Short/Unlocked @OutfitsPanel/SubCategories/Torso/Tank/Unlocked]
    OutfitsTorsoSubCategoryUnlockableTexts=[@OutfitsPanel/SubCategories/Torso/Long/Unlockable @OutfitsPanel/SubCategories/Torso/Layered/Unlockable @OutfitsPanel/SubCategories/Torso/Short/Unlockable @OutfitsPanel/SubCategories/Torso/Tank/Unlockable]
    OutfitsPantsSubCategoriesPanel=@OutfitsPanel/SubCategories/Pants
    OutfitsPantsSubCategoryButtons=[@OutfitsPanel/SubCategories/Pants/Long @OutfitsPanel/SubCategories/Pants/Medium @OutfitsPanel/SubCategories/Pants/Short]
    OutfitsPantsSubCategoryNotifications=[@OutfitsPanel/SubCategories/Pants/Long/Badge @OutfitsPanel/SubCategories/Pants/Medium/Badge @OutfitsPanel/SubCategories/Pants/Short/Badge]
    OutfitsPantsSubCategoryNotificationTexts=[@OutfitsPanel/SubCategories/Pants/Long/Badge/Text @OutfitsPanel/SubCategories/Pants/Medium/Badge/Text @OutfitsPanel/SubCategories/Pants/Short/Badge/Text]
    OutfitsPantsSubCategoryUnlockedTexts=[@OutfitsPanel/SubCategories/Pants/Long/Unlocked @OutfitsPanel/SubCategories/Pants/Medium/Unlocked @OutfitsPanel/SubCategories/Pants/Short/Unlocked]
    OutfitsPantsSubCategoryUnlockableTexts=[@OutfitsPanel/SubCategories/Pants/Long/Unlockable @OutfitsPanel/SubCategories/Pants/Medium/Unlockable @OutfitsPanel/SubCategories/Pants/Short/Unlockable]
    OutfitsBoardSubCategoriesPanel=@OutfitsPanel/SubCategories/Board
    OutfitsBoardSubCategoryButtons=[@OutfitsPanel/SubCategories/Board/Decks @OutfitsPanel/SubCategories/Board/Grips @OutfitsPanel/SubCategories/Board/Trucks @OutfitsPanel/SubCategories/Board/Wheels]
    OutfitsBoardSubCategoryNotifications=[@OutfitsPanel/SubCategories/Board/Decks/Badge @OutfitsPanel/SubCategories/Board/Grips/Badge @OutfitsPanel/SubCategories/Board/Trucks/Badge @OutfitsPanel/SubCategories/Board/Wheels/Badge]
    OutfitsBoardSubCategoryNotificationTexts=[@OutfitsPanel/SubCategories/Board/Decks/Badge/Text @OutfitsPanel/SubCategories/Board/Grips/Badge/Text @OutfitsPanel/SubCategories/Board/Trucks/Badge/Text @OutfitsPanel/SubCategories/Board/Wheels/Badge/Text]
    OutfitsBoardSubCategoryUnlockedTexts=[@OutfitsPanel/SubCategories/Board/Decks/Unlocked @OutfitsPanel/SubCategories/Board/Grips/Unlocked @OutfitsPanel/SubCategories/Board/Trucks/Unlocked @OutfitsPanel/SubCategories/Board/Wheels/Unlocked]
    OutfitsBoardSubCategoryUnlockableTexts=[@OutfitsPanel/SubCategories/Board/Decks/Unlockable @OutfitsPanel/SubCategories/Board/Grips/Unlockable @OutfitsPanel/SubCategories/Board/Trucks/Unlockable @OutfitsPanel/SubCategories/Board/Wheels/Unlockable]
    FacesMenu=@OutfitsPanel/Menus/Faces
    FacesContentPanel=@OutfitsPanel/Menus/Faces/Content
    HatsMenu=@OutfitsPanel/Menus/Hats
    HatsContentPanel=@OutfitsPanel/Menus/Hats/Content
    HairMenu=@OutfitsPanel/Menus/Hair
    HairContentPanel=@OutfitsPanel/Menus/Hair/Content
    FacialHairMenu=@OutfitsPanel/Menus/FacialHair
    FacialHairContentPanel=@OutfitsPanel/Menus/FacialHair/Content
    FacialAccessoriesMenu=@OutfitsPanel/Menus/FacialAccessories
    FacialAccessoriesContentPanel=@OutfitsPanel/Menus/FacialAccessories/Content
    TorsosMenu=@OutfitsPanel/Menus/Torsos
    TorsosContentPanel=@OutfitsPanel/Menus/Torsos/Content
    PantsMenu=@OutfitsPanel/Menus/Pants
    PantsContentPanel=@OutfitsPanel/Menus/Pants/Content
    ShoesMenu=@OutfitsPanel/Menus/Shoes
    ShoesContentPanel=@OutfitsPanel/Menus/Shoes/Content
    BoardsMenu=@OutfitsPanel/Menus/Boards
    BoardsContentPanel=@OutfitsPanel/Menus/Boards/Content
    GripsMenu=@OutfitsPanel/Menus/Grips
    GripsContentPanel=@OutfitsPanel/Menus/Grips/Content
    TrucksMenu=@OutfitsPanel/Menus/Trucks
    TrucksContentPanel=@OutfitsPanel/Menus/Trucks/Content
    WheelsMenu=@OutfitsPanel/Menus/Wheels
    WheelsContentPanel=@OutfitsPanel/Menus/Wheels/Content
    OutfitsRandomizeCostText=@OutfitsPanel/Side/Randomize/Cost
    OutfitsRandomizeParticles=@OutfitsPanel/Side/Randomize/Fx
    OutfitsRandomizeButton=@OutfitsPanel/Side/Randomize
    OutfitsSponsorPanel=@OutfitsPanel/Side/Sponsor
    OutfitsSponsorImage=@OutfitsPanel/Side/Sponsor/Image
    OutfitsSponsorText=@OutfitsPanel/Side/Sponsor/Text
    OutfitsPurchasePanel=@OutfitsPanel/Side/Purchase
    OutfitsPurchaseCost=@OutfitsPanel/Side/Purchase/Buy/Cost
    OutfitsPurchaseButton=@OutfitsPanel/Side/Purchase/Buy
    UnpurchasedItemsPanel=@UnpurchasedItems
    UnpurchasedItemsTotalCost=@UnpurchasedItems/Panel/Total
    UnpurchasedItemsPurchaseButton=@UnpurchasedItems/Panel/Buy
    UnpurchasedItemsDiscardButton=@UnpurchasedItems/Panel/Discard
    UnpurchasedItems=[@UnpurchasedItems/Panel/Row0 @UnpurchasedItems/Panel/Row1 @UnpurchasedItems/Panel/Row2 @UnpurchasedItems/Panel/Row3 @UnpurchasedItems/Panel/Row4 @UnpurchasedItems/Panel/Row5 @UnpurchasedItems/Panel/Row6 @UnpurchasedItems/Panel/Row7 @UnpurchasedItems/Panel/Row8 @UnpurchasedItems/Panel/Row9 @UnpurchasedItems/Panel/Row10 @UnpurchasedItems/Panel/Row11]
    UnpurchasedItemsCheckedBoxes=[@UnpurchasedItems/Panel/Row0/Box/Tick @UnpurchasedItems/Panel/Row1/Box/Tick @UnpurchasedItems/Panel/Row2/Box/Tick @UnpurchasedItems/Panel/Row3/Box/Tick @UnpurchasedItems/Panel/Row4/Box/Tick @UnpurchasedItems/Panel/Row5/Box/Tick @UnpurchasedItems/Panel/Row6/Box/Tick @UnpurchasedItems/Panel/Row7/Box/Tick @UnpurchasedItems/Panel/Row8/Box/Tick @UnpurchasedItems/Panel/Row9/Box/Tick @UnpurchasedItems/Panel/Row10/Box/Tick @UnpurchasedItems/Panel/Row11/Box/Tick]
    UnpurchasedItemsSwatches=[@UnpurchasedItems/Panel/Row0/Swatch @UnpurchasedItems/Panel/Row1/Swatch @UnpurchasedItems/Panel/Row2/Swatch @UnpurchasedItems/Panel/Row3/Swatch @UnpurchasedItems/Panel/Row4/Swatch @UnpurchasedItems/Panel/Row5/Swatch @UnpurchasedItems/Panel/Row6/Swatch @UnpurchasedItems/Panel/Row7/Swatch @UnpurchasedItems/Panel/Row8/Swatch @UnpurchasedItems/Panel/Row9/Swatch @UnpurchasedItems/Panel/Row10/Swatch @UnpurchasedItems/Panel/Row11/Swatch]
    UnpurchasedItemsNames=[@UnpurchasedItems/Panel/Row0/Name @UnpurchasedItems/Panel/Row1/Name @UnpurchasedItems/Panel/Row2/Name @UnpurchasedItems/Panel/Row3/Name @UnpurchasedItems/Panel/Row4/Name @UnpurchasedItems/Panel/Row5/Name @UnpurchasedItems/Panel/Row6/Name @UnpurchasedItems/Panel/Row7/Name @UnpurchasedItems/Panel/Row8/Name @UnpurchasedItems/Panel/Row9/Name @UnpurchasedItems/Panel/Row10/Name @UnpurchasedItems/Panel/Row11/Name]
    UnpurchasedItemsCosts=[@UnpurchasedItems/Panel/Row0/Cost @UnpurchasedItems/Panel/Row1/Cost @UnpurchasedItems/Panel/Row2/Cost @UnpurchasedItems/Panel/Row3/Cost @UnpurchasedItems/Panel/Row4/Cost @UnpurchasedItems/Panel/Row5/Cost @UnpurchasedItems/Panel/Row6/Cost @UnpurchasedItems/Panel/Row7/Cost @UnpurchasedItems/Panel/Row8/Cost @UnpurchasedItems/Panel/Row9/Cost @UnpurchasedItems/Panel/Row10/Cost @UnpurchasedItems/Panel/Row11/Cost]
    UnpurchasedItemsHats=[@UnpurchasedItems/Panel/Row1/Icons/Icon0 @UnpurchasedItems/Panel/Row1/Icons/Icon1 @UnpurchasedItems/Panel/Row1/Icons/Icon2 @UnpurchasedItems/Panel/Row1/Icons/Icon3]
    UnpurchasedItemsTorsos=[@UnpurchasedItems/Panel/Row5/Icons/Icon0 @UnpurchasedItems/Panel/Row5/Icons/Icon1 @UnpurchasedItems/Panel/Row5/Icons/Icon2 @UnpurchasedItems/Panel/Row5/Icons/Icon3]
    UnpurchasedItemsPants=[@UnpurchasedItems/Panel/Row6/Icons/Icon0 @UnpurchasedItems/Panel/Row6/Icons/Icon1 @UnpurchasedItems/Panel/Row6/Icons/Icon2]
    UnpurchasedItemsAlternateColor01=#1C2430FF
    UnpurchasedItemsAlternateColor02=#2A3644FF
    ManualsMenu=@TricksPanel/Lists/Manuals
    ManualsContentPanel=@TricksPanel/Lists/Manuals/Content
    FliptricksMenu=@TricksPanel/Lists/Fliptricks
    FliptricksContentPanel=@TricksPanel/Lists/Fliptricks/Content
    GrindsMenu=@TricksPanel/Lists/Grinds
    GrindsContentPanel=@TricksPanel/Lists/Grinds/Content
    SlidesMenu=@TricksPanel/Lists/Slides
    SlidesContentPanel=@TricksPanel/Lists/Slides/Content
    GrabsMenu=@TricksPanel/Lists/Grabs
    GrabsContentPanel=@TricksPanel/Lists/Grabs/Content
    FlipsMenu=@TricksPanel/Lists/Flips
    FlipsContentPanel=@TricksPanel/Lists/Flips/Content
    TricksCategoryButtons=[@TricksPanel/Categories/Manuals @TricksPanel/Categories/Fliptricks @TricksPanel/Categories/Grinds @TricksPanel/Categories/Slides @TricksPanel/Categories/Grabs @TricksPanel/Categories/Flips]
    TricksCategoryNotifications=[@TricksPanel/Categories/Manuals/Badge @TricksPanel/Categories/Fliptricks/Badge @TricksPanel/Categories/Grinds/Badge @TricksPanel/Categories/Slides/Badge @TricksPanel/Categories/Grabs/Badge @TricksPanel/Categories/Flips/Badge]
    TricksCategoryNotificationTexts=[@TricksPanel/Categories/Manuals/Badge/Text @TricksPanel/Categories/Fliptricks/Badge/Text @TricksPanel/Categories/Grinds/Badge/Text @TricksPanel/Categories/Slides/Badge/Text @TricksPanel/Categories/Grabs/Badge/Text @TricksPanel/Categories/Flips/Badge/Text]
    TricksPurchasePanel=@TricksPanel/Detail/Purchase
    TricksPurchaseCost=@TricksPanel/Detail/Purchase/Buy/Cost
    TricksPurchaseButton=@TricksPanel/Detail/Purchase/Buy
    TricksSelectedNotification=@TricksPanel/Detail/Upgrades/Upgrade/Badge
    TricksSelectedNotificationText=@TricksPanel/Detail/Upgrades/Upgrade/Badge/Text
    TricksControlPanel=@TricksPanel/Control
    TricksControlSingleArrow=@TricksPanel/Control/Arrow
    TricksControlGrabArrow=@TricksPanel/Control/Grab/Arrow
    TricksControlSingleFinger=@TricksPanel/Control/OneFinger
    TricksControlDoubleFinger=@TricksPanel/Control/TwoFingers
    TricksControlGrabPanel=@TricksPanel/Control/Grab
    TricksControlTransferPanel=@TricksPanel/Control/Transfer
    TricksControlWallplantText=@TricksPanel/Control/Wallplant
    TricksControlWallpushText=@TricksPanel/Control/Wallpush
    TricksControlGrindManualText=@TricksPanel/Control/Balance
    TricksControlSlideText01=@TricksPanel/Control/Slide01
    TricksControlSlideText02=@TricksPanel/Control/Slide02
    TricksUpgradesPanel=@TricksPanel/Detail/Upgrades
    TricksUpgradeCurrentLevelText=@TricksPanel/Detail/Upgrades/Level
    TricksUpgradeCurrentPointsText=@TricksPanel/Detail/Upgrades/Points/Now
    TricksUpgradeNextPointsText=@TricksPanel/Detail/Upgrades/Points/Next
    TricksUpgradesTimeSpeedPanel=@TricksPanel/Detail/Upgrades/TimeSpeed
    TricksUpgradesTimeTitle=@TricksPanel/Detail/Upgrades/TimeSpeed/TimeTitle
    TricksUpgradesSpeedTitle=@TricksPanel/Detail/Upgrades/TimeSpeed/SpeedTitle
    TricksUpgradeCurrentTimeSpeedText=@TricksPanel/Detail/Upgrades/TimeSpeed/Now
    TricksUpgradesCurrentTimeSeconds=@TricksPanel/Detail/Upgrades/TimeSpeed/NowSeconds
    TricksUpgradesCurrentSpeedRpm=@TricksPanel/Detail/Upgrades/TimeSpeed/NowRpm
    TricksUpgradeNextTimeSpeedText=@TricksPanel/Detail/Upgrades/TimeSpeed/Next
    TricksUpgradesNextTimeSeconds=@TricksPanel/Detail/Upgrades/TimeSpeed/NextSeconds
    TricksUpgradesNextSpeedRpm=@TricksPanel/Detail/Upgrades/TimeSpeed/NextRpm
    TricksUpgradePurchaseCostText=@TricksPanel/Detail/Upgrades/Upgrade/Cost
    TricksUpgradesUpgradePanelLocked=@TricksPanel/Detail/Upgrades/Locked
    TricksUpgradesUpgradeButton=@TricksPanel/Detail/Upgrades/Upgrade
    TricksUpgradesUpgradeFx=@TricksPanel/Detail/Upgrades/Fx
  object Drag active=false
    component RectTransform anchorMin=0,0.12 anchorMax=0.45,0.88 sizeDelta=0,0
    component UiImage color=#00000001 plain=backdrop
    component UiScrollRect content=@Drag/Content horizontal=true vertical=false
    object Content
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=4000,10
  object Tabs
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,12 sizeDelta=-40,88
    object Consumables
      component RectTransform anchorMin=0.00,0 anchorMax=0.20,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/Shipments" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Perks
      component RectTransform anchorMin=0.20,0 anchorMax=0.40,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@ScriptMisc/Perks" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Badge active=false
        component UiOverlay
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-16,-10 sizeDelta=40,40
        component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Outfits
      component RectTransform anchorMin=0.40,0 anchorMax=0.60,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@ScriptMisc/Outfits" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Badge active=false
        component UiOverlay
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-16,-10 sizeDelta=40,40
        component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Tricks
      component RectTransform anchorMin=0.60,0 anchorMax=0.80,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@ScriptMisc/Tricks" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Badge active=false
        component UiOverlay
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-16,-10 sizeDelta=40,40
        component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Info
      component RectTransform anchorMin=0.80,0 anchorMax=1.00,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@ScriptMisc/Info" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
  object ConsumablesPanel active=false
    component RectTransform anchorMin=0.47,0 anchorMax=0.99,1 sizeDelta=0,-212 anchoredPosition=0,4
    component UiImage sprite=UI/panel color=#1B2430E0
    object Epic
      component RectTransform anchorMin=0,0.667 anchorMax=1,1.000 sizeDelta=-24,-16
      component UiImage sprite=UI/panel color=#0E141CC0 raycastTarget=false
      object Picture
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=110,110
        component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=140,-12 sizeDelta=-160,44
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Description
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=140,-26 sizeDelta=-380,-60
        component UiText text="" fontSize=24 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Buy
        component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-16,0 sizeDelta=190,88
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Gem
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=14,0 sizeDelta=36,36
          component UiImage sprite=UI/gem color=#FFFFFFFF raycastTarget=false
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
          component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Fx
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=70,0
        component ParticleSystem duration=0.6 looping=false playOnAwake=false
    object Rare
      component RectTransform anchorMin=0,0.333 anchorMax=1,0.667 sizeDelta=-24,-16
      component UiImage sprite=UI/panel color=#0E141CC0 raycastTarget=false
      object Picture
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=110,110
        component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=140,-12 sizeDelta=-160,44
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Description
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=140,-26 sizeDelta=-380,-60
        component UiText text="" fontSize=24 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Buy
        component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-16,0 sizeDelta=190,88
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Gem
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=14,0 sizeDelta=36,36
          component UiImage sprite=UI/gem color=#FFFFFFFF raycastTarget=false
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
          component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Fx
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=70,0
        component ParticleSystem duration=0.6 looping=false playOnAwake=false
    object Common
      component RectTransform anchorMin=0,0.000 anchorMax=1,0.333 sizeDelta=-24,-16
      component UiImage sprite=UI/panel color=#0E141CC0 raycastTarget=false
      object Picture
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=110,110
        component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=140,-12 sizeDelta=-160,44
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Description
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=140,-26 sizeDelta=-380,-60
        component UiText text="" fontSize=24 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Buy
        component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-16,0 sizeDelta=190,88
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Gem
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=14,0 sizeDelta=36,36
          component UiImage sprite=UI/gem color=#FFFFFFFF raycastTarget=false
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
          component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Fx
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=70,0
        component ParticleSystem duration=0.6 looping=false playOnAwake=false
  object PerksPanel active=false
    component RectTransform anchorMin=0.47,0 anchorMax=0.99,1 sizeDelta=0,-212 anchoredPosition=0,4
    component UiImage sprite=UI/panel color=#1B2430E0
    object Rows
      component RectTransform anchorMin=0,0 anchorMax=0.46,1 sizeDelta=-16,-16
      object Score
        component RectTransform anchorMin=0,0.75 anchorMax=0.5,1 sizeDelta=-8,-8
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=48,48
          component UiImage sprite=UI/perk_score color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,6 sizeDelta=-12,44
          component UiText text="@Perks/Score Multiplier" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-6,-6 sizeDelta=34,30
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-8,-38 sizeDelta=22,26
          component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=14,-14 sizeDelta=34,34
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object StartMult
        component RectTransform anchorMin=0.5,0.75 anchorMax=1,1 sizeDelta=-8,-8
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=48,48
          component UiImage sprite=UI/perk_multiplier color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,6 sizeDelta=-12,44
          component UiText text="@Perks/Start Multiplier" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-6,-6 sizeDelta=34,30
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-8,-38 sizeDelta=22,26
          component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=14,-14 sizeDelta=34,34
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Ollie
        component RectTransform anchorMin=0,0.5 anchorMax=0.5,0.75 sizeDelta=-8,-8
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=48,48
          component UiImage sprite=UI/perk_ollie color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,6 sizeDelta=-12,44
          component UiText text="@Perks/Faster Ollie" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-6,-6 sizeDelta=34,30
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-8,-38 sizeDelta=22,26
          component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=14,-14 sizeDelta=34,34
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Rotation
        component RectTransform anchorMin=0.5,0.5 anchorMax=1,0.75 sizeDelta=-8,-8
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=48,48
          component UiImage sprite=UI/perk_rotation color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,6 sizeDelta=-12,44
          component UiText text="@Perks/Faster Rotation" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-6,-6 sizeDelta=34,30
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-8,-38 sizeDelta=22,26
          component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=14,-14 sizeDelta=34,34
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Coin
        component RectTransform anchorMin=0,0.25 anchorMax=0.5,0.5 sizeDelta=-8,-8
        component UiImage sprite=UI/coin color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=48,48
          component UiImage sprite=UI/perk_coin color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,6 sizeDelta=-12,44
          component UiText text="@Perks/Coin Multiplier" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-6,-6 sizeDelta=34,30
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-8,-38 sizeDelta=22,26
          component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=14,-14 sizeDelta=34,34
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Drink
        component RectTransform anchorMin=0.5,0.25 anchorMax=1,0.5 sizeDelta=-8,-8
        component UiImage sprite=UI/drink color=#FFFFFFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=48,48
          component UiImage sprite=UI/perk_drink color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,6 sizeDelta=-12,44
          component UiText text="@Perks/Drink Chance" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-6,-6 sizeDelta=34,30
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-8,-38 sizeDelta=22,26
          component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=14,-14 sizeDelta=34,34
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Crate
        component RectTransform anchorMin=0,0 anchorMax=0.5,0.25 sizeDelta=-8,-8
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=48,48
          component UiImage sprite=UI/perk_crate color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,6 sizeDelta=-12,44
          component UiText text="@Perks/More Crates Coins" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-6,-6 sizeDelta=34,30
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-8,-38 sizeDelta=22,26
          component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=14,-14 sizeDelta=34,34
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object GetUp
        component RectTransform anchorMin=0.5,0 anchorMax=1,0.25 sizeDelta=-8,-8
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=48,48
          component UiImage sprite=UI/perk_continue color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,6 sizeDelta=-12,44
          component UiText text="@Perks/Get Up Free" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-6,-6 sizeDelta=34,30
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-8,-38 sizeDelta=22,26
          component UiImage sprite=UI/arrow color=#FFFFFFFF raycastTarget=false
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=14,-14 sizeDelta=34,34
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Detail
      component RectTransform anchorMin=0.46,0 anchorMax=1,1 sizeDelta=-16,-16
      object Icon
        component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=12,-12 sizeDelta=90,90
        component UiImage sprite=UI/perk_score color=#FFFFFFFF raycastTarget=false
      object Name
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=116,-12 sizeDelta=-128,48
        component UiText text="" fontSize=32 minFontSize=18 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Description
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=116,-60 sizeDelta=-128,48
        component UiText text="" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Pips
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=12,-124 sizeDelta=-24,28
        object Pip0
          component RectTransform anchorMin=0.00,0 anchorMax=0.10,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip1
          component RectTransform anchorMin=0.10,0 anchorMax=0.20,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip2
          component RectTransform anchorMin=0.20,0 anchorMax=0.30,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip3
          component RectTransform anchorMin=0.30,0 anchorMax=0.40,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip4
          component RectTransform anchorMin=0.40,0 anchorMax=0.50,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip5
          component RectTransform anchorMin=0.50,0 anchorMax=0.60,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip6
          component RectTransform anchorMin=0.60,0 anchorMax=0.70,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip7
          component RectTransform anchorMin=0.70,0 anchorMax=0.80,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip8
          component RectTransform anchorMin=0.80,0 anchorMax=0.90,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip9
          component RectTransform anchorMin=0.90,0 anchorMax=1.00,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false plain=bar
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
      object CurrentBuff
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=12,-164 sizeDelta=-24,48
        component UiText text="" fontSize=36 font=DejaVuSans-Bold color=#FFD933FF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Next
        component RectTransform anchorMin=0,0 anchorMax=1,0.58 sizeDelta=0,0
        object LevelTitle
          component RectTransform anchorMin=0,1 anchorMax=0.5,1 pivot=0,1 anchoredPosition=12,-8 sizeDelta=-20,40
          component UiText text="@Shop/Next level" fontSize=24 minFontSize=16 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=0.5,1 anchorMax=1,1 pivot=0,1 anchoredPosition=0,-8 sizeDelta=-12,40
          component UiText text="" fontSize=28 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Buff
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=12,-52 sizeDelta=-24,44
          component UiText text="" fontSize=30 font=DejaVuSans-Bold color=#4DE64DFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Locked active=false
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,110 sizeDelta=-24,40
          component UiText text="@Shop/Unlock levels in crates" fontSize=22 minFontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Upgrade
          component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=300,80
          component UiImage sprite=UI/button color=#4DE64DFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Coin
            component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=36,36
            component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
            component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Max active=false
        component RectTransform anchorMin=0,0 anchorMax=1,0.58 sizeDelta=0,0
        component UiText text="@Shop/MAX" fontSize=60 minFontSize=39 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
  object InfoPanel active=false
    component RectTransform anchorMin=0.47,0 anchorMax=0.99,1 sizeDelta=0,-212 anchoredPosition=0,4
    component UiImage sprite=UI/panel color=#1B2430E0
    object Regular
      component RectTransform anchorMin=0.10,0.4 anchorMax=0.45,0.6 sizeDelta=0,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/Regular" fontSize=34 minFontSize=22 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
    object Goofy
      component RectTransform anchorMin=0.55,0.4 anchorMax=0.90,0.6 sizeDelta=0,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/Goofy" fontSize=34 minFontSize=22 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
    object Title
      component RectTransform anchorMin=0,0.7 anchorMax=1,0.85 sizeDelta=0,0
      component UiText text="@Shop/Stance" fontSize=40 minFontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
  object OutfitsPanel active=false
    component RectTransform anchorMin=0.47,0 anchorMax=0.99,1 sizeDelta=0,-212 anchoredPosition=0,4
    component UiImage sprite=UI/panel color=#1B2430E0
    object Categories
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-6 sizeDelta=-12,88
      object Face
        component RectTransform anchorMin=0.000,0 anchorMax=0.143,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/face raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="@Shop/Face" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Hat
        component RectTransform anchorMin=0.143,0 anchorMax=0.286,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/hat raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="@Shop/Hats" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Hair
        component RectTransform anchorMin=0.286,0 anchorMax=0.429,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/hair raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="@Shop/Hair" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object FacialHair active=false
        component RectTransform anchorMin=0.000,0 anchorMax=0.143,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/beard raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="" fontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object FacialAcc active=false
        component RectTransform anchorMin=0.000,0 anchorMax=0.143,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/glasses raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="" fontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Torso
        component RectTransform anchorMin=0.429,0 anchorMax=0.571,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/top raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="@Shop/Tops" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Pants
        component RectTransform anchorMin=0.571,0 anchorMax=0.714,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/pants raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="@Shop/Pants" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Shoes
        component RectTransform anchorMin=0.714,0 anchorMax=0.857,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/shoes raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="@Shop/Shoes" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Board
        component RectTransform anchorMin=0.857,0 anchorMax=1.000,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=38,38
          component UiImage sprite=UI/board raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0.27 anchorMax=1,0.55 sizeDelta=0,0
          component UiText text="@Shop/Board" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlocked
          component RectTransform anchorMin=0,0 anchorMax=0.5,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Unlockable
          component RectTransform anchorMin=0.5,0 anchorMax=1,0.3 sizeDelta=0,0
          component UiText text="0" fontSize=16 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-10 sizeDelta=32,32
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object SubCategories
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-100 sizeDelta=-12,88
      object Face active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Faces
          component RectTransform anchorMin=0.000,0 anchorMax=0.333,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Faces" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Beards
          component RectTransform anchorMin=0.333,0 anchorMax=0.667,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Beards" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Glasses
          component RectTransform anchorMin=0.667,0 anchorMax=1.000,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Glasses" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Hat active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Forward
          component RectTransform anchorMin=0.000,0 anchorMax=0.250,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Hats Forward" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Back
          component RectTransform anchorMin=0.250,0 anchorMax=0.500,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Hats Back" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Crooked
          component RectTransform anchorMin=0.500,0 anchorMax=0.750,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Hats Crooked" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Fun
          component RectTransform anchorMin=0.750,0 anchorMax=1.000,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Hats Fun" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Torso active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Long
          component RectTransform anchorMin=0.000,0 anchorMax=0.250,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Tops Long" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Layered
          component RectTransform anchorMin=0.250,0 anchorMax=0.500,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Tops Layered" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Short
          component RectTransform anchorMin=0.500,0 anchorMax=0.750,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Tops Short" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Tank
          component RectTransform anchorMin=0.750,0 anchorMax=1.000,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Tops Tank" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Pants active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Long
          component RectTransform anchorMin=0.000,0 anchorMax=0.333,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Pants Long" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Medium
          component RectTransform anchorMin=0.333,0 anchorMax=0.667,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Pants Medium" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Short
          component RectTransform anchorMin=0.667,0 anchorMax=1.000,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Pants Short" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Board active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object Decks
          component RectTransform anchorMin=0.000,0 anchorMax=0.250,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Decks" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Grips
          component RectTransform anchorMin=0.250,0 anchorMax=0.500,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Grips" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Trucks
          component RectTransform anchorMin=0.500,0 anchorMax=0.750,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Trucks" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Wheels
          component RectTransform anchorMin=0.750,0 anchorMax=1.000,1 sizeDelta=-6,0
          component UiImage sprite=UI/button color=#24303EFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/Wheels" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlocked
            component RectTransform anchorMin=0.7,0 anchorMax=0.85,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Unlockable
            component RectTransform anchorMin=0.85,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Menus
      component RectTransform anchorMin=0,0 anchorMax=0.55,1 pivot=0,1 anchoredPosition=8,-196 sizeDelta=-16,-204
      object Faces active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Faces/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Hats active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Hats/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Hair active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Hair/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object FacialHair active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/FacialHair/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object FacialAccessories active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/FacialAccessories/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Torsos active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Torsos/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Pants active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Pants/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Shoes active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Shoes/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Boards active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Boards/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Grips active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Grips/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Trucks active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Trucks/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
      object Wheels active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@OutfitsPanel/Menus/Wheels/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1600
    object Side
      component RectTransform anchorMin=0.55,0 anchorMax=1,1 pivot=0,1 anchoredPosition=8,-196 sizeDelta=-16,-204
      object Sponsor active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,90
        object Image
          component RectTransform anchorMin=0,0 anchorMax=0.4,1 sizeDelta=-8,-8
          component UiImage sprite=UI/sponsor_bolt color=#FFFFFFFF raycastTarget=false
        object Text
          component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Purchase active=false
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,110 sizeDelta=0,90
        object Buy
          component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=260,80
          component UiImage sprite=UI/button color=#4DE64DFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Coin
            component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=36,36
            component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
            component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Randomize
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=260,88
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0.4 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Shop/Random outfit" fontSize=22 minFontSize=14 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,0.45 sizeDelta=0,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
        object Fx
          component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
          component ParticleSystem duration=0.6 looping=false playOnAwake=false
  object TricksPanel active=false
    component RectTransform anchorMin=0.47,0 anchorMax=0.99,1 sizeDelta=0,-212 anchoredPosition=0,4
    component UiImage sprite=UI/panel color=#1B2430E0
    object Categories
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=-12,88
      object Manuals
        component RectTransform anchorMin=0.000,0 anchorMax=0.167,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=44,44
          component UiImage sprite=UI/trick_manual raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,0.45 sizeDelta=0,0
          component UiText text="@Shop/Manuals" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Fliptricks
        component RectTransform anchorMin=0.167,0 anchorMax=0.333,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=44,44
          component UiImage sprite=UI/trick_flip raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,0.45 sizeDelta=0,0
          component UiText text="@Shop/Flip tricks" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Grinds
        component RectTransform anchorMin=0.333,0 anchorMax=0.500,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=44,44
          component UiImage sprite=UI/trick_grind raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,0.45 sizeDelta=0,0
          component UiText text="@Grinds" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Slides
        component RectTransform anchorMin=0.500,0 anchorMax=0.667,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=44,44
          component UiImage sprite=UI/trick_transfer raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,0.45 sizeDelta=0,0
          component UiText text="@Slides" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Grabs
        component RectTransform anchorMin=0.667,0 anchorMax=0.833,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=44,44
          component UiImage sprite=UI/trick_grab raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,0.45 sizeDelta=0,0
          component UiText text="@Grabs" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Flips
        component RectTransform anchorMin=0.833,0 anchorMax=1.000,1 sizeDelta=-4,0
        component UiImage sprite=UI/button color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=44,44
          component UiImage sprite=UI/trick_spin raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,0.45 sizeDelta=0,0
          component UiText text="@Shop/Airs" fontSize=20 minFontSize=13 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component UiOverlay
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Lists
      component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,1 sizeDelta=-16,-110 anchoredPosition=8,-102
      object Manuals active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Manuals/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Fliptricks active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Fliptricks/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Grinds active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Grinds/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Slides active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Slides/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Grabs active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Grabs/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Flips active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/panel color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Flips/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
    object Detail
      component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,1 sizeDelta=-16,-110 anchoredPosition=8,-102
      object Purchase active=false
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=0,96
        object Buy
          component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=280,88
          component UiImage sprite=UI/button color=#4DE64DFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Coin
            component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=36,36
            component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
            component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Upgrades active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object LevelTitle
          component RectTransform anchorMin=0,1 anchorMax=0.5,1 pivot=0,1 anchoredPosition=8,-8 sizeDelta=0,40
          component UiText text="@Menus/Level" fontSize=24 minFontSize=16 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=0.5,1 anchorMax=1,1 pivot=0,1 anchoredPosition=0,-8 sizeDelta=0,40
          component UiText text="" fontSize=30 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Points
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=8,-56 sizeDelta=-16,40
          object Title
            component RectTransform anchorMin=0,0 anchorMax=0.4,1 sizeDelta=0,0
            component UiText text="@Shop/Points" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
          object Now
            component RectTransform anchorMin=0.4,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Next
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#4DE64DFF outlineColor=#000000B0 outlineWidth=2
        object TimeSpeed active=false
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=8,-100 sizeDelta=-16,40
          object TimeTitle active=false
            component RectTransform anchorMin=0,0 anchorMax=0.4,1 sizeDelta=0,0
            component UiText text="@Shop/Air time" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
          object SpeedTitle active=false
            component RectTransform anchorMin=0,0 anchorMax=0.4,1 sizeDelta=0,0
            component UiText text="@Shop/Speed" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
          object Now
            component RectTransform anchorMin=0.4,0 anchorMax=0.6,1 sizeDelta=0,0
            component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object NowSeconds active=false
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="s" fontSize=20 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object NowRpm active=false
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="@Shop/rpm" fontSize=20 minFontSize=11 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Next
            component RectTransform anchorMin=0.7,0 anchorMax=0.9,1 sizeDelta=0,0
            component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#4DE64DFF outlineColor=#000000B0 outlineWidth=2
          object NextSeconds active=false
            component RectTransform anchorMin=0.9,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="s" fontSize=20 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object NextRpm active=false
            component RectTransform anchorMin=0.9,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Shop/rpm" fontSize=20 minFontSize=11 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Locked active=false
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,104 sizeDelta=-16,36
          component UiText text="@Shop/Unlock levels in crates" fontSize=22 minFontSize=14 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Upgrade
          component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=280,88
          component UiImage sprite=UI/button color=#4DE64DFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Coin
            component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=36,36
            component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
            component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component UiOverlay
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-4 sizeDelta=40,40
            component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Fx
          component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 anchoredPosition=0,56
          component ParticleSystem duration=0.6 looping=false playOnAwake=false
    object Control active=false
      component RectTransform anchorMin=0.45,0.35 anchorMax=1,0.62 sizeDelta=-16,0
      object Arrow active=false
        component UiOverlay
        component RectTransform anchorMin=0.2,0.5 anchorMax=0.2,0.5 sizeDelta=80,20
        component UiImage sprite=UI/arrow color=#FFD933FF raycastTarget=false
      object OneFinger active=false
        component RectTransform anchorMin=0.2,0.5 anchorMax=0.2,0.5 sizeDelta=30,30
        component UiImage sprite=UI/finger_one color=#FFFFFFFF raycastTarget=false
      object TwoFingers active=false
        component RectTransform anchorMin=0.2,0.5 anchorMax=0.2,0.5 sizeDelta=60,30
        component UiImage sprite=UI/finger_two color=#FFFFFFFF raycastTarget=false
      object Grab active=false
        component RectTransform anchorMin=0.2,0.5 anchorMax=0.2,0.5 sizeDelta=90,90
        object Arrow
          component UiOverlay
          component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=80,20
          component UiImage sprite=UI/arrow color=#FF8C33FF raycastTarget=false
        object Hold
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,1 sizeDelta=0,30
          component UiText text="@Shop/Hold Grab" fontSize=20 minFontSize=13 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Transfer active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/Tap Transfer near a ramp" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Wallplant active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/Ollie into a wall" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Wallpush active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/Swipe along a wall" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Balance active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/Keep your balance" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Slide01 active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/Swipe on a rail" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Slide02 active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Shop/sideways to slide" fontSize=22 minFontSize=14 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
  object UnpurchasedItems active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    component UiImage color=#000000C0 plain=backdrop
    object Panel
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=760,660
      component UiImage sprite=UI/panel color=#1B2430F8
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-10 sizeDelta=-20,50
        component UiText text="@Shop/You are wearing unpaid items!" fontSize=30 minFontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Row0 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-66 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row1 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-108 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Icons
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=80,0 sizeDelta=26,26
          object Icon0 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/hat color=#FFFFFFFF raycastTarget=false
          object Icon1 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/hat color=#FFFFFFFF raycastTarget=false
          object Icon2 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/hat color=#FFFFFFFF raycastTarget=false
          object Icon3 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/hat color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row2 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-150 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row3 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-192 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row4 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-234 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row5 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-276 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Icons
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=80,0 sizeDelta=26,26
          object Icon0 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/top color=#FFFFFFFF raycastTarget=false
          object Icon1 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/top color=#FFFFFFFF raycastTarget=false
          object Icon2 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/top color=#FFFFFFFF raycastTarget=false
          object Icon3 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/top color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row6 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-318 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Icons
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=80,0 sizeDelta=26,26
          object Icon0 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/pants color=#FFFFFFFF raycastTarget=false
          object Icon1 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/pants color=#FFFFFFFF raycastTarget=false
          object Icon2 active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage sprite=UI/pants color=#FFFFFFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row7 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-360 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row8 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-402 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row9 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-444 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row10 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-486 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Row11 active=false
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-528 sizeDelta=-20,40
        component UiImage sprite=UI/button color=#1C2430FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Box
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=30,30
          component UiImage sprite=UI/panel color=#FFFFFFFF raycastTarget=false sliceScale=0.5
          object Tick
            component RectTransform anchorMin=0.15,0.15 anchorMax=0.85,0.85 sizeDelta=0,0
            component UiImage sprite=UI/check color=#FFFFFFFF raycastTarget=false
        object Swatch
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=48,0 sizeDelta=26,26
          component UiImage color=#FFFFFFFF raycastTarget=false plain=fill
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.75,1 pivot=0,0.5 anchoredPosition=116,0 sizeDelta=-116,0
          component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Cost
          component RectTransform anchorMin=0.75,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="" fontSize=22 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Total
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,100 sizeDelta=-20,44
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
      object Buy
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=1,0 anchoredPosition=-10,16 sizeDelta=300,76
        component UiImage sprite=UI/button color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Buy" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Discard
        component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0,0 anchoredPosition=10,16 sizeDelta=300,76
        component UiImage sprite=UI/button color=#F24033FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Shop/Take off" fontSize=32 minFontSize=21 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
