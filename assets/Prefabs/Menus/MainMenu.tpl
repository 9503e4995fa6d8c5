# The main menu over the skateshop: the run buttons on the left, the shop,
# crates and records along the bottom, the daily letters with their
# countdown and the weekly combo leaderboard on the right, the web pages
# and the offerwall in the bottom row; the shop skater stands in the middle.
object MainMenu active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuMain
    MoreGamesNotifyObject=@Social/MoreGames/Dot
    SocialLeaderboardNameTexts=[@Leaderboard/Row0/Name @Leaderboard/Row1/Name @Leaderboard/Row2/Name @Leaderboard/Row3/Name @Leaderboard/Row4/Name]
    SocialLeaderboardScoreTexts=[@Leaderboard/Row0/Score @Leaderboard/Row1/Score @Leaderboard/Row2/Score @Leaderboard/Row3/Score @Leaderboard/Row4/Score]
    SocialLeaderboardIndicators=[@Leaderboard/Row0/Me @Leaderboard/Row1/Me @Leaderboard/Row2/Me @Leaderboard/Row3/Me @Leaderboard/Row4/Me]
    RewardPanel=@RewardPanel
    RewardReturnText=@RewardPanel/ReturnCaption
    RewardUpdateText=@RewardPanel/UpdateCaption
    RewardItemText=@RewardPanel/Item
    RewardCratesCommon=@RewardPanel/CratesCommon
    RewardCratesRare=@RewardPanel/CratesRare
    RewardCratesEpic=@RewardPanel/CratesEpic
    DCDayPanel=@DCDayPanel
    DCDaySoon=@DCDayPanel/Soon
    DCDayToday=@DCDayPanel/Today
    PracticeButtonCostPanel=@Modes/PracticeButton/Cost
    PracticeButtonFreePanel=@Modes/PracticeButton/Free
    CareerButtonTrainingPrompt=@Modes/CareerButton/TrainingPrompt
    CareerButtonProgressCheck=@Modes/CareerButton/Checks
    CareerButtonProgressText=@Modes/CareerButton/Checks/Text
    CareerButtonProgressionText=@Modes/CareerButton/Progression
    EndlessButtonProgressionText=@Modes/EndlessButton/Progression
    EndlessButtonProgressText=@Modes/EndlessButton/Tokens
    CrateButton=@Shop/CratesButton
    CrateNotificationPackEpic=@Shop/CratesButton/Notice/PackEpic
    CrateNotificationPackRare=@Shop/CratesButton/Notice/PackRare
    CrateNotificationPackCommon=@Shop/CratesButton/Notice/PackCommon
    CrateNotificationEpic=@Shop/CratesButton/Notice/Epic
    CrateNotificationRare=@Shop/CratesButton/Notice/Rare
    CrateNotificationCommon=@Shop/CratesButton/Notice/Common
    CrateNotificationText=@Shop/CratesButton/Badge/Text
    CrateAdButton=@Shop/AdCrateButton
    DailyChallengeNode=@Daily/Letters
    DailyChallengeProgressPrefab=Prefabs/Menus/DailyLetters
    DailyChallengeTimerAmount=@Daily/Timer
    ShopNotification=@Shop/ShopButton/Badge
    ShopNotificationText=@Shop/ShopButton/Badge/Text
    MotdPanel=@Motd
    BuildVersion=@BuildVersion
    OverallHighComboText=@Leaderboard/Best/Value
    btnCareer=@Modes/CareerButton
    btnEndless=@Modes/EndlessButton
    btnPracticeMode=@Modes/PracticeButton
    btnShop=@Shop/ShopButton
    btnSkater=@Shop/SkaterButton
    btnCrates=@Shop/CratesButton
    btnAdCrate=@Shop/AdCrateButton
    btnDaily=@Daily
    btnRecords=@Shop/RecordsButton
    btnLeadeboards=@Leaderboard/Open
    btnControls=@Social/Controls
    btnOpenMotd=@Social/News
    btnCloseMotd=@Motd/Close
    btnFeedback=@Social/Feedback
    btnYouTube=@Social/YouTube
    btnFacebook=@Social/Facebook
    btnTwitter=@Social/Twitter
    btnDiscord=@Social/Discord
    btnInstagram=@Social/Instagram
    btnZandrel=@Social/Zandrel
    btnMoreGames=@Social/MoreGames
    btnShowOfferWall=@Social/Offerwall
    btnCloseReward=@RewardPanel/RewardClose
  object Modes
    component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=24,-40 sizeDelta=330,-200
    object CareerButton
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=0,150
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0.4 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Career" fontSize=44 minFontSize=29 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Progression
        component RectTransform anchorMin=0,0 anchorMax=0.5,0.4 sizeDelta=0,0
        component UiText text="0%" fontSize=28 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Checks
        component RectTransform anchorMin=0.5,0 anchorMax=1,0.4 sizeDelta=0,0
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0/0" fontSize=26 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object TrainingPrompt active=false
        component UiOverlay
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-10,-8 sizeDelta=150,40
        component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Training!" fontSize=22 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object EndlessButton
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-170 sizeDelta=0,150
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0.4 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Endless" fontSize=44 minFontSize=29 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Progression
        component RectTransform anchorMin=0,0 anchorMax=0.5,0.4 sizeDelta=0,0
        component UiText text="0%" fontSize=28 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Tokens
        component RectTransform anchorMin=0.5,0 anchorMax=1,0.4 sizeDelta=0,0
        component UiText text="0/5" fontSize=26 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object PracticeButton
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-340 sizeDelta=0,90
      component UiImage sprite=UI/button color=#FFD933FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
        component UiText text="@Practice" fontSize=36 minFontSize=23 color=#101418FF font=DejaVuSans-Bold wrap=false
      object Cost active=false
        component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="$" fontSize=28 color=#101418FF font=DejaVuSans-Bold wrap=false
      object Free
        component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Free" fontSize=26 minFontSize=17 color=#101418FF font=DejaVuSans-Bold wrap=false
  object Shop
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0,0 anchoredPosition=378,112 sizeDelta=-760,110
    object ShopButton
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=0,0 sizeDelta=112,0
      component UiImage sprite=UI/button color=#D94DF2FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-8,0
        component UiText text="@Menus/Shop" fontSize=21 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Badge
        component UiOverlay
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-8 sizeDelta=52,40
        component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="!.." fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object SkaterButton
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=122,0 sizeDelta=112,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-8,0
        component UiText text="@Menus/Skater" fontSize=21 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object CratesButton active=false
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=244,0 sizeDelta=112,0
      component UiImage sprite=UI/button color=#E07B4FFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-8,0
        component UiText text="@Menus/Crates" fontSize=21 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Notice
        component UiOverlay
        component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0.5,0.5 anchoredPosition=10,-10 sizeDelta=36,36
        object PackEpic active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/shipment_epic color=#FFFFFFFF raycastTarget=false
        object PackRare active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/shipment_rare color=#FFFFFFFF raycastTarget=false
        object PackCommon active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/shipment_common color=#FFFFFFFF raycastTarget=false
        object Epic active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
        object Rare active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
        object Common active=false
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
      object Badge
        component UiOverlay
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-8 sizeDelta=52,40
        component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
        object Text
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object AdCrateButton active=false
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=244,0 sizeDelta=112,0
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-8,0
        component UiText text="@Menus/Free Crate" fontSize=21 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=true outlineColor=#000000B0 outlineWidth=2
    object RecordsButton
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=366,0 sizeDelta=112,0
      component UiImage sprite=UI/button color=#FFD933FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-8,0
        component UiText text="@Records" fontSize=21 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
  object Daily
    component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-24,-112 sizeDelta=360,110
    component UiImage sprite=UI/button color=#1B2430CC
    component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=0,30
      component UiText text="@Goals/Daily Challenge" fontSize=22 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Letters
      component RectTransform anchorMin=0,0.5 anchorMax=0.62,0.5 pivot=0,0.5 anchoredPosition=10,-12 sizeDelta=0,50
    object Timer
      component RectTransform anchorMin=0.62,0 anchorMax=1,0.72 sizeDelta=-8,0
      component UiText text="00:00:00" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
  object DCDayPanel active=false
    component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-24,-232 sizeDelta=360,46
    component UiImage color=#FFD933E0 raycastTarget=false plain=backdrop
    object Soon active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Double coins soon!" fontSize=24 minFontSize=16 color=#101418FF font=DejaVuSans-Bold wrap=false
    object Today active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Double coins today!" fontSize=24 minFontSize=16 color=#101418FF font=DejaVuSans-Bold wrap=false
  object Leaderboard
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-24,112 sizeDelta=360,330
    component UiImage sprite=UI/panel color=#1B2430CC raycastTarget=false
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-6 sizeDelta=0,34
      component UiText text="@Menus/Weekly Top Combos" fontSize=24 minFontSize=16 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Row0
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-46 sizeDelta=-20,38
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
    object Row1
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-86 sizeDelta=-20,38
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
    object Row2
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-126 sizeDelta=-20,38
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
    object Row3
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-166 sizeDelta=-20,38
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
    object Row4
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-206 sizeDelta=-20,38
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
    object Best
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,52 sizeDelta=-20,34
      object Label
        component RectTransform anchorMin=0,0 anchorMax=0.6,1 sizeDelta=0,0
        component UiText text="@Menus/Best Combo" fontSize=22 minFontSize=14 color=#FFE066FF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
      object Value
        component RectTransform anchorMin=0.6,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
    object Open
      component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=0,0
      component UiImage color=#FFFFFF01 plain=backdrop
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Look
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,8 sizeDelta=-20,44
        component UiImage sprite=UI/pill color=#3FB8FFFF raycastTarget=false
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,0 sizeDelta=-24,40 pivot=0.5,0 anchoredPosition=0,10
        component UiText text="@Menus/Leaderboards" fontSize=22 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
  object Social
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0,0 anchoredPosition=24,16 sizeDelta=-48,88
    object YouTube
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=0,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/video raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="YouTube" fontSize=15 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Facebook
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=94,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#3B5CC4FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/friends raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="Facebook" fontSize=15 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Twitter
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=188,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/bird raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="Twitter" fontSize=15 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Discord
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=282,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#6A6AF2FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/chat raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="Discord" fontSize=15 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Instagram
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=376,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#D94D9AFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/camera raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="Instagram" fontSize=15 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Zandrel
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=470,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#E07B4FFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/game raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="Zandrel 2" fontSize=15 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Feedback
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=564,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#4D5866FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/mail raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="@Menus/Feedback" fontSize=15 minFontSize=10 color=#FFFFFFFF font=DejaVuSans-Bold wrap=true outlineColor=#000000B0 outlineWidth=2
    object News
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=658,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#4D5866FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/news raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="@Menus/News" fontSize=15 minFontSize=10 color=#FFFFFFFF font=DejaVuSans-Bold wrap=true outlineColor=#000000B0 outlineWidth=2
    object Controls
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=752,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#4D5866FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/gamepad raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="@Menus/Controls" fontSize=15 minFontSize=10 color=#FFFFFFFF font=DejaVuSans-Bold wrap=true outlineColor=#000000B0 outlineWidth=2
    object Offerwall
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=846,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#FFD933FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/gift raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="@Menus/Free Coins" fontSize=15 minFontSize=10 color=#FFFFFFFF font=DejaVuSans-Bold wrap=true outlineColor=#000000B0 outlineWidth=2
    object MoreGames
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0 anchoredPosition=940,0 sizeDelta=88,0
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-24,-24 anchoredPosition=0,2
        component UiImage sprite=UI/grid raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-6,0
        component UiText text="@Menus/More Games" fontSize=15 minFontSize=10 color=#FFFFFFFF font=DejaVuSans-Bold wrap=true outlineColor=#000000B0 outlineWidth=2
      object Dot active=false
        component UiOverlay
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-6,-6 sizeDelta=18,18
        component UiImage sprite=UI/pill color=#F24033FF raycastTarget=false
  object BuildVersion
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-24,20 sizeDelta=80,24
    component UiText text="" fontSize=16 color=#FFFFFF99 alignment=right wrap=false
  object RewardPanel active=false
    component UiOverlay
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=520,380
    component UiImage sprite=UI/panel color=#101418F0
    object ReturnCaption
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-20 sizeDelta=-40,50
      component UiText text="@Menus/Welcome back! Free crates:" fontSize=30 minFontSize=20 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object UpdateCaption active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-20 sizeDelta=-40,50
      component UiText text="@Menus/Thanks for updating! Free crates:" fontSize=30 minFontSize=20 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object CratesCommon active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
      component UiImage sprite=UI/crate_common color=#FFFFFFFF raycastTarget=false
    object CratesRare active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
      component UiImage sprite=UI/crate_rare color=#FFFFFFFF raycastTarget=false
    object CratesEpic active=false
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 anchoredPosition=0,40 sizeDelta=110,110
      component UiImage sprite=UI/crate_epic color=#FFFFFFFF raycastTarget=false
    object Item
      component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,124 sizeDelta=-40,40
      component UiText text="" fontSize=30 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object RewardClose
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,20 sizeDelta=200,88
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/OK" fontSize=30 minFontSize=20 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
  object Motd active=false
    component UiOverlay
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 sizeDelta=760,440
    component UiImage sprite=UI/panel color=#101418F0
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-24 sizeDelta=-40,50
      component UiText text="@Menus/News" fontSize=36 minFontSize=23 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Body
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-80,-220 anchoredPosition=0,10
      component UiText text="@Menus/News text" fontSize=26 minFontSize=17 color=#FFFFFFFF wrap=true
    object Close
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,24 sizeDelta=220,88
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Close" fontSize=30 minFontSize=20 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
