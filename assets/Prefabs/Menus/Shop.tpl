# The skateshop page: five tab buttons along the bottom, one panel per tab on
# the right (perk rows and their detail, the three shipments, the stance
# buttons, the six trick lists with the upgrade panel and the gesture hint),
# and over the skater on the left the drag area that turns it.
object Shop active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuShop IncludeBackdrop=false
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
    component UiImage color=#00000001
    component UiScrollRect content=@Drag/Content horizontal=true vertical=false
    object Content
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=4000,10
  object Tabs
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,12 sizeDelta=-40,84
    object Consumables
      component RectTransform anchorMin=0.00,0 anchorMax=0.20,1 sizeDelta=-12,0
      component UiImage color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Shipments" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Perks
      component RectTransform anchorMin=0.20,0 anchorMax=0.40,1 sizeDelta=-12,0
      component UiImage color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Perks" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Badge active=false
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-16,-10 sizeDelta=40,40
        component UiImage color=#F24033FF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Outfits
      component RectTransform anchorMin=0.40,0 anchorMax=0.60,1 sizeDelta=-12,0
      component UiImage color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Outfits" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Badge active=false
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-16,-10 sizeDelta=40,40
        component UiImage color=#F24033FF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Tricks
      component RectTransform anchorMin=0.60,0 anchorMax=0.80,1 sizeDelta=-12,0
      component UiImage color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Tricks" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Badge active=false
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-16,-10 sizeDelta=40,40
        component UiImage color=#F24033FF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Info
      component RectTransform anchorMin=0.80,0 anchorMax=1.00,1 sizeDelta=-12,0
      component UiImage color=#1B2430F0
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Info" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
  object ConsumablesPanel active=false
    component RectTransform anchorMin=0.47,0.13 anchorMax=0.99,0.86 sizeDelta=0,0
    component UiImage color=#1B2430E0
    object Epic
      component RectTransform anchorMin=0,0.667 anchorMax=1,1.000 sizeDelta=-24,-16
      component UiImage color=#0E141CC0 raycastTarget=false
      object Picture
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=110,110
        component UiImage color=#B05CFFFF raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=140,-12 sizeDelta=-160,44
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Description
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=140,-10 sizeDelta=-380,0
        component UiText text="" fontSize=24 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Buy
        component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-16,0 sizeDelta=190,76
        component UiImage color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Gem
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=14,0 sizeDelta=36,36
          component UiImage color=#4DF2E6FF raycastTarget=false
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
          component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Fx
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=70,0
        component ParticleSystem duration=0.6 looping=false playOnAwake=false
    object Rare
      component RectTransform anchorMin=0,0.333 anchorMax=1,0.667 sizeDelta=-24,-16
      component UiImage color=#0E141CC0 raycastTarget=false
      object Picture
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=110,110
        component UiImage color=#3FB8FFFF raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=140,-12 sizeDelta=-160,44
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Description
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=140,-10 sizeDelta=-380,0
        component UiText text="" fontSize=24 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Buy
        component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-16,0 sizeDelta=190,76
        component UiImage color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Gem
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=14,0 sizeDelta=36,36
          component UiImage color=#4DF2E6FF raycastTarget=false
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
          component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Fx
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=70,0
        component ParticleSystem duration=0.6 looping=false playOnAwake=false
    object Common
      component RectTransform anchorMin=0,0.000 anchorMax=1,0.333 sizeDelta=-24,-16
      component UiImage color=#0E141CC0 raycastTarget=false
      object Picture
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=110,110
        component UiImage color=#8FA3B3FF raycastTarget=false
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=140,-12 sizeDelta=-160,44
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Description
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=140,-10 sizeDelta=-380,0
        component UiText text="" fontSize=24 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Buy
        component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-16,0 sizeDelta=190,76
        component UiImage color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Gem
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=14,0 sizeDelta=36,36
          component UiImage color=#4DF2E6FF raycastTarget=false
        object Cost
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
          component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Fx
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 anchoredPosition=70,0
        component ParticleSystem duration=0.6 looping=false playOnAwake=false
  object PerksPanel active=false
    component RectTransform anchorMin=0.47,0.13 anchorMax=0.99,0.86 sizeDelta=0,0
    component UiImage color=#1B2430E0
    object Rows
      component RectTransform anchorMin=0,0 anchorMax=0.42,1 sizeDelta=-16,-16
      object Score
        component RectTransform anchorMin=0,0.8750 anchorMax=1,1.0000 sizeDelta=0,-8
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
          component UiImage color=#FFD933FF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=56,0 sizeDelta=-120,0
          component UiText text="Score Multiplier" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=50,40
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-56,0 sizeDelta=20,30
          component UiImage color=#4DE64DFF raycastTarget=false
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-6 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object StartMult
        component RectTransform anchorMin=0,0.7500 anchorMax=1,0.8750 sizeDelta=0,-8
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
          component UiImage color=#FF8C33FF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=56,0 sizeDelta=-120,0
          component UiText text="Start Multiplier" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=50,40
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-56,0 sizeDelta=20,30
          component UiImage color=#4DE64DFF raycastTarget=false
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-6 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Ollie
        component RectTransform anchorMin=0,0.6250 anchorMax=1,0.7500 sizeDelta=0,-8
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
          component UiImage color=#4DE64DFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=56,0 sizeDelta=-120,0
          component UiText text="Faster Ollie" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=50,40
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-56,0 sizeDelta=20,30
          component UiImage color=#4DE64DFF raycastTarget=false
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-6 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Rotation
        component RectTransform anchorMin=0,0.5000 anchorMax=1,0.6250 sizeDelta=0,-8
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
          component UiImage color=#3FB8FFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=56,0 sizeDelta=-120,0
          component UiText text="Faster Rotation" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=50,40
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-56,0 sizeDelta=20,30
          component UiImage color=#4DE64DFF raycastTarget=false
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-6 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Coin
        component RectTransform anchorMin=0,0.3750 anchorMax=1,0.5000 sizeDelta=0,-8
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
          component UiImage color=#FFE066FF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=56,0 sizeDelta=-120,0
          component UiText text="Coin Multiplier" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=50,40
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-56,0 sizeDelta=20,30
          component UiImage color=#4DE64DFF raycastTarget=false
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-6 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Drink
        component RectTransform anchorMin=0,0.2500 anchorMax=1,0.3750 sizeDelta=0,-8
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
          component UiImage color=#66E0FFFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=56,0 sizeDelta=-120,0
          component UiText text="Drink Chance" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=50,40
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-56,0 sizeDelta=20,30
          component UiImage color=#4DE64DFF raycastTarget=false
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-6 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Crate
        component RectTransform anchorMin=0,0.1250 anchorMax=1,0.2500 sizeDelta=0,-8
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
          component UiImage color=#C8955AFF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=56,0 sizeDelta=-120,0
          component UiText text="More Crates Coins" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=50,40
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-56,0 sizeDelta=20,30
          component UiImage color=#4DE64DFF raycastTarget=false
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-6 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object GetUp
        component RectTransform anchorMin=0,0.0000 anchorMax=1,0.1250 sizeDelta=0,-8
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Icon
          component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
        object Name
          component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=56,0 sizeDelta=-120,0
          component UiText text="Get Up Free" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-8,0 sizeDelta=50,40
          component UiText text="1" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object LevelUp active=false
          component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-56,0 sizeDelta=20,30
          component UiImage color=#4DE64DFF raycastTarget=false
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-6 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Detail
      component RectTransform anchorMin=0.42,0 anchorMax=1,1 sizeDelta=-16,-16
      object Icon
        component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=12,-12 sizeDelta=90,90
        component UiImage color=#FFD933FF raycastTarget=false
      object Name
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=116,-12 sizeDelta=-128,48
        component UiText text="" fontSize=32 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Description
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=116,-60 sizeDelta=-128,48
        component UiText text="" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Pips
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=12,-124 sizeDelta=-24,28
        object Pip0
          component RectTransform anchorMin=0.00,0 anchorMax=0.10,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip1
          component RectTransform anchorMin=0.10,0 anchorMax=0.20,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip2
          component RectTransform anchorMin=0.20,0 anchorMax=0.30,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip3
          component RectTransform anchorMin=0.30,0 anchorMax=0.40,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip4
          component RectTransform anchorMin=0.40,0 anchorMax=0.50,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip5
          component RectTransform anchorMin=0.50,0 anchorMax=0.60,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip6
          component RectTransform anchorMin=0.60,0 anchorMax=0.70,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip7
          component RectTransform anchorMin=0.70,0 anchorMax=0.80,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip8
          component RectTransform anchorMin=0.80,0 anchorMax=0.90,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
          component UIPopScale amplitude=0.35 duration=0.5
          object Fx
            component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5
            component ParticleSystem duration=0.5 looping=false playOnAwake=false
        object Pip9
          component RectTransform anchorMin=0.90,0 anchorMax=1.00,1 sizeDelta=-6,0
          component UiImage color=#3A4250FF raycastTarget=false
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
          component RectTransform anchorMin=0,1 anchorMax=0.5,1 pivot=0,1 anchoredPosition=12,-8 sizeDelta=0,40
          component UiText text="Next level" fontSize=24 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=0.5,1 anchorMax=1,1 pivot=0,1 anchoredPosition=0,-8 sizeDelta=-12,40
          component UiText text="" fontSize=28 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Buff
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=12,-52 sizeDelta=-24,44
          component UiText text="" fontSize=30 font=DejaVuSans-Bold color=#4DE64DFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Locked active=false
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,110 sizeDelta=-24,40
          component UiText text="Unlock levels in crates" fontSize=22 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Upgrade
          component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=300,80
          component UiImage color=#4DE64DFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Coin
            component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=36,36
            component UiImage color=#FFD933FF raycastTarget=false
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
            component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-4 sizeDelta=40,40
            component UiImage color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Max active=false
        component RectTransform anchorMin=0,0 anchorMax=1,0.58 sizeDelta=0,0
        component UiText text="MAX" fontSize=60 font=DejaVuSans-Bold color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
  object InfoPanel active=false
    component RectTransform anchorMin=0.47,0.13 anchorMax=0.99,0.86 sizeDelta=0,0
    component UiImage color=#1B2430E0
    object Regular
      component RectTransform anchorMin=0.10,0.4 anchorMax=0.45,0.6 sizeDelta=0,0
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Regular" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
    object Goofy
      component RectTransform anchorMin=0.55,0.4 anchorMax=0.90,0.6 sizeDelta=0,0
      component UiImage color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Goofy" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
    object Title
      component RectTransform anchorMin=0,0.7 anchorMax=1,0.85 sizeDelta=0,0
      component UiText text="Stance" fontSize=40 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
  object OutfitsPanel active=false
    component RectTransform anchorMin=0.47,0.13 anchorMax=0.99,0.86 sizeDelta=0,0
    component UiImage color=#1B2430E0
    object Title
      component RectTransform anchorMin=0,0.85 anchorMax=1,1 sizeDelta=0,0
      component UiText text="Outfits" fontSize=36 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
  object TricksPanel active=false
    component RectTransform anchorMin=0.47,0.13 anchorMax=0.99,0.86 sizeDelta=0,0
    component UiImage color=#1B2430E0
    object Categories
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-8 sizeDelta=-16,56
      object Manuals
        component RectTransform anchorMin=0.000,0 anchorMax=0.167,1 sizeDelta=-6,0
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Manuals" fontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Fliptricks
        component RectTransform anchorMin=0.167,0 anchorMax=0.333,1 sizeDelta=-6,0
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Flip tricks" fontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Grinds
        component RectTransform anchorMin=0.333,0 anchorMax=0.500,1 sizeDelta=-6,0
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Grinds" fontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Slides
        component RectTransform anchorMin=0.500,0 anchorMax=0.667,1 sizeDelta=-6,0
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Slides" fontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Grabs
        component RectTransform anchorMin=0.667,0 anchorMax=0.833,1 sizeDelta=-6,0
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Grabs" fontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Flips
        component RectTransform anchorMin=0.833,0 anchorMax=1.000,1 sizeDelta=-6,0
        component UiImage color=#0E141CC0
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="Airs" fontSize=20 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Badge active=false
          component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-4 sizeDelta=40,40
          component UiImage color=#F24033FF raycastTarget=false
          object Text
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
    object Lists
      component RectTransform anchorMin=0,0 anchorMax=0.45,1 pivot=0,1 sizeDelta=-16,-80 anchoredPosition=8,-72
      object Manuals active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Manuals/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Fliptricks active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Fliptricks/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Grinds active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Grinds/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Slides active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Slides/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Grabs active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Grabs/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
      object Flips active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#0E141C80
        component UiScrollRect content=@TricksPanel/Lists/Flips/Content horizontal=false vertical=true
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,1200
    object Detail
      component RectTransform anchorMin=0.45,0 anchorMax=1,1 pivot=0,1 sizeDelta=-16,-80 anchoredPosition=8,-72
      object Purchase active=false
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=0,96
        object Buy
          component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=280,80
          component UiImage color=#4DE64DFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Coin
            component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=36,36
            component UiImage color=#FFD933FF raycastTarget=false
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
            component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
      object Upgrades active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        object LevelTitle
          component RectTransform anchorMin=0,1 anchorMax=0.5,1 pivot=0,1 anchoredPosition=8,-8 sizeDelta=0,40
          component UiText text="Level" fontSize=24 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Level
          component RectTransform anchorMin=0.5,1 anchorMax=1,1 pivot=0,1 anchoredPosition=0,-8 sizeDelta=0,40
          component UiText text="" fontSize=30 font=DejaVuSans-Bold color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
        object Points
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=8,-56 sizeDelta=-16,40
          object Title
            component RectTransform anchorMin=0,0 anchorMax=0.4,1 sizeDelta=0,0
            component UiText text="Points" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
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
            component UiText text="Air time" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
          object SpeedTitle active=false
            component RectTransform anchorMin=0,0 anchorMax=0.4,1 sizeDelta=0,0
            component UiText text="Speed" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
          object Now
            component RectTransform anchorMin=0.4,0 anchorMax=0.6,1 sizeDelta=0,0
            component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object NowSeconds active=false
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="s" fontSize=20 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object NowRpm active=false
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="rpm" fontSize=20 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object Next
            component RectTransform anchorMin=0.7,0 anchorMax=0.9,1 sizeDelta=0,0
            component UiText text="" fontSize=26 font=DejaVuSans-Bold color=#4DE64DFF outlineColor=#000000B0 outlineWidth=2
          object NextSeconds active=false
            component RectTransform anchorMin=0.9,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="s" fontSize=20 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
          object NextRpm active=false
            component RectTransform anchorMin=0.9,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="rpm" fontSize=20 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Locked active=false
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,104 sizeDelta=-16,36
          component UiText text="Unlock levels in crates" fontSize=22 font=DejaVuSans color=#B0B0B0FF outlineColor=#000000B0 outlineWidth=2
        object Upgrade
          component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,16 sizeDelta=280,80
          component UiImage color=#4DE64DFF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Coin
            component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=36,36
            component UiImage color=#FFD933FF raycastTarget=false
          object Cost
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-60,0 anchoredPosition=26,0
            component UiText text="" fontSize=34 font=DejaVuSans-Bold color=#101418FF outlineColor=#000000B0 outlineWidth=2
          object Badge active=false
            component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-4,-4 sizeDelta=40,40
            component UiImage color=#F24033FF raycastTarget=false
            object Text
              component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
              component UiText text="0" fontSize=24 font=DejaVuSans-Bold color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
        object Fx
          component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 anchoredPosition=0,56
          component ParticleSystem duration=0.6 looping=false playOnAwake=false
    object Control active=false
      component RectTransform anchorMin=0.45,0.35 anchorMax=1,0.62 sizeDelta=-16,0
      object Arrow active=false
        component RectTransform anchorMin=0.2,0.5 anchorMax=0.2,0.5 sizeDelta=80,20
        component UiImage color=#FFD933FF raycastTarget=false
      object OneFinger active=false
        component RectTransform anchorMin=0.2,0.5 anchorMax=0.2,0.5 sizeDelta=30,30
        component UiImage color=#FFFFFFFF raycastTarget=false
      object TwoFingers active=false
        component RectTransform anchorMin=0.2,0.5 anchorMax=0.2,0.5 sizeDelta=60,30
        component UiImage color=#FFFFFFFF raycastTarget=false
      object Grab active=false
        component RectTransform anchorMin=0.2,0.5 anchorMax=0.2,0.5 sizeDelta=90,90
        object Arrow
          component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=80,20
          component UiImage color=#FF8C33FF raycastTarget=false
        object Hold
          component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,1 sizeDelta=0,30
          component UiText text="Hold Grab" fontSize=20 font=DejaVuSans color=#FFFFFFFF outlineColor=#000000B0 outlineWidth=2
      object Transfer active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Tap Transfer near a ramp" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Wallplant active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Ollie into a wall" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Wallpush active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Swipe along a wall" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Balance active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Keep your balance" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Slide01 active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Swipe on a rail" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
      object Slide02 active=false
        component RectTransform anchorMin=0.4,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="sideways to slide" fontSize=22 font=DejaVuSans color=#FFFFFFFF alignment=left outlineColor=#000000B0 outlineWidth=2
