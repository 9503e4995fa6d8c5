# The records screen: four tabs (overall, achievements, leaderboards, gaps)
# under the header, each a panel of its own; the achievements and the gaps
# scroll.
object Records active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuRecords IncludeBackdrop=true
    panelOverall=@Panels/Overall
    panelAchievements=@Panels/Achievements
    panelLeaderboards=@Panels/Leaderboards
    panelGaps=@Panels/Gaps
    buttonOverall=@Tabs/OverallTab
    buttonAchievements=@Tabs/AchievementsTab
    buttonLeaderboards=@Tabs/LeaderboardsTab
    buttonGaps=@Tabs/GapsTab
    tabSelected=UI/tab
    tabUnselected=UI/tab
    tabSelectedColor=#FFD933FF
    tabUnselectedColor=#3FB8FFFF
    PipEmpty=#3A4250FF
    PipFull=#FFD933FF
    CareerText=@Panels/Overall/Career/Title
    CareerPipImages=[@Panels/Overall/Career/Pips/Pip0 @Panels/Overall/Career/Pips/Pip1 @Panels/Overall/Career/Pips/Pip2 @Panels/Overall/Career/Pips/Pip3 @Panels/Overall/Career/Pips/Pip4 @Panels/Overall/Career/Pips/Pip5 @Panels/Overall/Career/Pips/Pip6 @Panels/Overall/Career/Pips/Pip7 @Panels/Overall/Career/Pips/Pip8 @Panels/Overall/Career/Pips/Pip9]
    CareerGoalsText=@Panels/Overall/Career/Goals
    CareerScoreText=@Panels/Overall/Career/Score
    CareerComboText=@Panels/Overall/Career/Combo
    EndlessText=@Panels/Overall/Endless/Title
    EndlessPipImages=[@Panels/Overall/Endless/Pips/Pip0 @Panels/Overall/Endless/Pips/Pip1 @Panels/Overall/Endless/Pips/Pip2 @Panels/Overall/Endless/Pips/Pip3 @Panels/Overall/Endless/Pips/Pip4 @Panels/Overall/Endless/Pips/Pip5 @Panels/Overall/Endless/Pips/Pip6 @Panels/Overall/Endless/Pips/Pip7 @Panels/Overall/Endless/Pips/Pip8 @Panels/Overall/Endless/Pips/Pip9]
    EndlessGoalsText=@Panels/Overall/Endless/Goals
    EndlessScoreText=@Panels/Overall/Endless/Score
    EndlessComboText=@Panels/Overall/Endless/Combo
    EndlessDistanceText=@Panels/Overall/Endless/Distance
    TricksText=@Panels/Overall/Tricks/Title
    TricksPipImages=[@Panels/Overall/Tricks/Pips/Pip0 @Panels/Overall/Tricks/Pips/Pip1 @Panels/Overall/Tricks/Pips/Pip2 @Panels/Overall/Tricks/Pips/Pip3 @Panels/Overall/Tricks/Pips/Pip4 @Panels/Overall/Tricks/Pips/Pip5 @Panels/Overall/Tricks/Pips/Pip6 @Panels/Overall/Tricks/Pips/Pip7 @Panels/Overall/Tricks/Pips/Pip8 @Panels/Overall/Tricks/Pips/Pip9]
    TricksProgressText=@Panels/Overall/Tricks/Progress
    PerksText=@Panels/Overall/Perks/Title
    PerksPipImages=[@Panels/Overall/Perks/Pips/Pip0 @Panels/Overall/Perks/Pips/Pip1 @Panels/Overall/Perks/Pips/Pip2 @Panels/Overall/Perks/Pips/Pip3 @Panels/Overall/Perks/Pips/Pip4 @Panels/Overall/Perks/Pips/Pip5 @Panels/Overall/Perks/Pips/Pip6 @Panels/Overall/Perks/Pips/Pip7 @Panels/Overall/Perks/Pips/Pip8 @Panels/Overall/Perks/Pips/Pip9]
    PerksProgressText=@Panels/Overall/Perks/Progress
    GearText=@Panels/Overall/Gear/Title
    GearPipImages=[@Panels/Overall/Gear/Pips/Pip0 @Panels/Overall/Gear/Pips/Pip1 @Panels/Overall/Gear/Pips/Pip2 @Panels/Overall/Gear/Pips/Pip3 @Panels/Overall/Gear/Pips/Pip4 @Panels/Overall/Gear/Pips/Pip5 @Panels/Overall/Gear/Pips/Pip6 @Panels/Overall/Gear/Pips/Pip7 @Panels/Overall/Gear/Pips/Pip8 @Panels/Overall/Gear/Pips/Pip9]
    GearProgressText=@Panels/Overall/Gear/Progress
    GapsText=@Panels/Overall/Gaps/Title
    GapsPipImages=[@Panels/Overall/Gaps/Pips/Pip0 @Panels/Overall/Gaps/Pips/Pip1 @Panels/Overall/Gaps/Pips/Pip2 @Panels/Overall/Gaps/Pips/Pip3 @Panels/Overall/Gaps/Pips/Pip4 @Panels/Overall/Gaps/Pips/Pip5 @Panels/Overall/Gaps/Pips/Pip6 @Panels/Overall/Gaps/Pips/Pip7 @Panels/Overall/Gaps/Pips/Pip8 @Panels/Overall/Gaps/Pips/Pip9]
    GapsProgressText=@Panels/Overall/Gaps/Progress
    GoalsText=@Panels/Achievements/View/Content/Goals/Name
    GoalsProgress=@Panels/Achievements/View/Content/Goals/Steps
    DailyChallengeText=@Panels/Achievements/View/Content/DailyChallenge/Name
    DailyChallengeProgress=@Panels/Achievements/View/Content/DailyChallenge/Steps
    GapsAchievementText=@Panels/Achievements/View/Content/GapsAchievement/Name
    GapsAchievementProgress=@Panels/Achievements/View/Content/GapsAchievement/Steps
    RampsSmashedText=@Panels/Achievements/View/Content/RampsSmashed/Name
    RampsSmashedProgress=@Panels/Achievements/View/Content/RampsSmashed/Steps
    CamerasSmashedText=@Panels/Achievements/View/Content/CamerasSmashed/Name
    CamerasSmashedProgress=@Panels/Achievements/View/Content/CamerasSmashed/Steps
    DonutsSmashedText=@Panels/Achievements/View/Content/DonutsSmashed/Name
    DonutsSmashedProgress=@Panels/Achievements/View/Content/DonutsSmashed/Steps
    GratesSmashedText=@Panels/Achievements/View/Content/GratesSmashed/Name
    GratesSmashedProgress=@Panels/Achievements/View/Content/GratesSmashed/Steps
    PedestriansStokedText=@Panels/Achievements/View/Content/PedestriansStoked/Name
    PedestriansStokedProgress=@Panels/Achievements/View/Content/PedestriansStoked/Steps
    BirdsStartledText=@Panels/Achievements/View/Content/BirdsStartled/Name
    BirdsStartledProgress=@Panels/Achievements/View/Content/BirdsStartled/Steps
    OlliesText=@Panels/Achievements/View/Content/Ollies/Name
    OlliesProgress=@Panels/Achievements/View/Content/Ollies/Steps
    WallplantsText=@Panels/Achievements/View/Content/Wallplants/Name
    WallplantsProgress=@Panels/Achievements/View/Content/Wallplants/Steps
    VertAirsText=@Panels/Achievements/View/Content/VertAirs/Name
    VertAirsProgress=@Panels/Achievements/View/Content/VertAirs/Steps
    TransfersText=@Panels/Achievements/View/Content/Transfers/Name
    TransfersProgress=@Panels/Achievements/View/Content/Transfers/Steps
    SpinsText=@Panels/Achievements/View/Content/Spins/Name
    SpinsProgress=@Panels/Achievements/View/Content/Spins/Steps
    FlipsText=@Panels/Achievements/View/Content/Flips/Name
    FlipsProgress=@Panels/Achievements/View/Content/Flips/Steps
    RollsText=@Panels/Achievements/View/Content/Rolls/Name
    RollsProgress=@Panels/Achievements/View/Content/Rolls/Steps
    FliptricksText=@Panels/Achievements/View/Content/Fliptricks/Name
    FliptricksProgress=@Panels/Achievements/View/Content/Fliptricks/Steps
    ManualsText=@Panels/Achievements/View/Content/Manuals/Name
    ManualsProgress=@Panels/Achievements/View/Content/Manuals/Steps
    ManualDistanceText=@Panels/Achievements/View/Content/ManualDistance/Name
    ManualDistanceProgress=@Panels/Achievements/View/Content/ManualDistance/Steps
    NoseManualsText=@Panels/Achievements/View/Content/NoseManuals/Name
    NoseManualsProgress=@Panels/Achievements/View/Content/NoseManuals/Steps
    NoseManualDistanceText=@Panels/Achievements/View/Content/NoseManualDistance/Name
    NoseManualDistanceProgress=@Panels/Achievements/View/Content/NoseManualDistance/Steps
    GrindsText=@Panels/Achievements/View/Content/Grinds/Name
    GrindsProgress=@Panels/Achievements/View/Content/Grinds/Steps
    GrindDistanceText=@Panels/Achievements/View/Content/GrindDistance/Name
    GrindDistanceProgress=@Panels/Achievements/View/Content/GrindDistance/Steps
    SlidesText=@Panels/Achievements/View/Content/Slides/Name
    SlidesProgress=@Panels/Achievements/View/Content/Slides/Steps
    SlideDistanceText=@Panels/Achievements/View/Content/SlideDistance/Name
    SlideDistanceProgress=@Panels/Achievements/View/Content/SlideDistance/Steps
    GrabsText=@Panels/Achievements/View/Content/Grabs/Name
    GrabsProgress=@Panels/Achievements/View/Content/Grabs/Steps
    BailsText=@Panels/Achievements/View/Content/Bails/Name
    BailsProgress=@Panels/Achievements/View/Content/Bails/Steps
    EpicCratesText=@Panels/Achievements/View/Content/EpicCrates/Name
    EpicCratesProgress=@Panels/Achievements/View/Content/EpicCrates/Steps
    RareCratesText=@Panels/Achievements/View/Content/RareCrates/Name
    RareCratesProgress=@Panels/Achievements/View/Content/RareCrates/Steps
    CommonCratesText=@Panels/Achievements/View/Content/CommonCrates/Name
    CommonCratesProgress=@Panels/Achievements/View/Content/CommonCrates/Steps
    DrinksText=@Panels/Achievements/View/Content/Drinks/Name
    DrinksProgress=@Panels/Achievements/View/Content/Drinks/Steps
    CoinsText=@Panels/Achievements/View/Content/Coins/Name
    CoinsProgress=@Panels/Achievements/View/Content/Coins/Steps
    SocialLeaderboardPlayerNameText=@Panels/Leaderboards/Me/Name
    SocialLeaderboardPlayerScoreText=@Panels/Leaderboards/Me/Score
    SocialLeaderboardNameTexts=[@Panels/Leaderboards/Rows/Row0/Name @Panels/Leaderboards/Rows/Row1/Name @Panels/Leaderboards/Rows/Row2/Name @Panels/Leaderboards/Rows/Row3/Name @Panels/Leaderboards/Rows/Row4/Name @Panels/Leaderboards/Rows/Row5/Name @Panels/Leaderboards/Rows/Row6/Name @Panels/Leaderboards/Rows/Row7/Name @Panels/Leaderboards/Rows/Row8/Name @Panels/Leaderboards/Rows/Row9/Name]
    SocialLeaderboardScoreTexts=[@Panels/Leaderboards/Rows/Row0/Score @Panels/Leaderboards/Rows/Row1/Score @Panels/Leaderboards/Rows/Row2/Score @Panels/Leaderboards/Rows/Row3/Score @Panels/Leaderboards/Rows/Row4/Score @Panels/Leaderboards/Rows/Row5/Score @Panels/Leaderboards/Rows/Row6/Score @Panels/Leaderboards/Rows/Row7/Score @Panels/Leaderboards/Rows/Row8/Score @Panels/Leaderboards/Rows/Row9/Score]
    SocialLeaderboardIndicators=[@Panels/Leaderboards/Rows/Row0/Mine @Panels/Leaderboards/Rows/Row1/Mine @Panels/Leaderboards/Rows/Row2/Mine @Panels/Leaderboards/Rows/Row3/Mine @Panels/Leaderboards/Rows/Row4/Mine @Panels/Leaderboards/Rows/Row5/Mine @Panels/Leaderboards/Rows/Row6/Mine @Panels/Leaderboards/Rows/Row7/Mine @Panels/Leaderboards/Rows/Row8/Mine @Panels/Leaderboards/Rows/Row9/Mine]
    LeaderboardIdButtonImages=[@Panels/Leaderboards/Boards/Board0 @Panels/Leaderboards/Boards/Board1 @Panels/Leaderboards/Boards/Board2 @Panels/Leaderboards/Boards/Board3]
    LeaderboardTimespanButtonImages=[@Panels/Leaderboards/Spans/Span0 @Panels/Leaderboards/Spans/Span1 @Panels/Leaderboards/Spans/Span2]
    LeaderboardTimespanButtons=@Panels/Leaderboards/Spans
    LeaderboardButtonSelectedColor=#FFD933FF
    LeaderboardButtonUnselectedColor=#6B7480FF
    pfbRecordsItemGap=Prefabs/Menus/RecordsGapRow
    GapsContent=@Panels/Gaps/View/Content
    btnOverall=@Tabs/OverallTab
    btnAchievements=@Tabs/AchievementsTab
    btnLeaderboards=@Tabs/LeaderboardsTab
    btnGaps=@Tabs/GapsTab
    btnSocialLeaderboards=@Panels/Leaderboards/ServiceBoards
    btnSocialAchievements=@Panels/Leaderboards/ServiceAchievements
    btnSortGapsDescending=@Panels/Gaps/MostFirst
    btnSortGapsAscending=@Panels/Gaps/FewestFirst
    btnLeaderboardId0=@Panels/Leaderboards/Boards/Board0
    btnLeaderboardId1=@Panels/Leaderboards/Boards/Board1
    btnLeaderboardId2=@Panels/Leaderboards/Boards/Board2
    btnLeaderboardId3=@Panels/Leaderboards/Boards/Board3
    btnLeaderboardTimeSpan0=@Panels/Leaderboards/Spans/Span0
    btnLeaderboardTimeSpan1=@Panels/Leaderboards/Spans/Span1
    btnLeaderboardTimeSpan2=@Panels/Leaderboards/Spans/Span2
  object Tabs
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-108 sizeDelta=-48,88
    object OverallTab
      component RectTransform anchorMin=0.0,0 anchorMax=0.25,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Overall" fontSize=26 minFontSize=17 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object AchievementsTab
      component RectTransform anchorMin=0.25,0 anchorMax=0.5,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Achievements" fontSize=26 minFontSize=17 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object LeaderboardsTab
      component RectTransform anchorMin=0.5,0 anchorMax=0.75,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Menus/Leaderboards" fontSize=26 minFontSize=17 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object GapsTab
      component RectTransform anchorMin=0.75,0 anchorMax=1.0,1 sizeDelta=-12,0
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="@Gaps" fontSize=26 minFontSize=17 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
  object Panels
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-48,-248 anchoredPosition=0,-84
    object Overall
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiImage sprite=UI/panel color=#101418D0 raycastTarget=false
      object Career
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-16 sizeDelta=-32,64
        object Title
          component RectTransform anchorMin=0,0.5 anchorMax=0.3,1 sizeDelta=0,0
          component UiText text="Career: 0%" fontSize=26 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
        object Pips
          component RectTransform anchorMin=0,0 anchorMax=0.3,0.45 sizeDelta=0,0
          object Pip0
            component RectTransform anchorMin=0.0,0 anchorMax=0.1,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip1
            component RectTransform anchorMin=0.1,0 anchorMax=0.2,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip2
            component RectTransform anchorMin=0.2,0 anchorMax=0.3,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip3
            component RectTransform anchorMin=0.3,0 anchorMax=0.4,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip4
            component RectTransform anchorMin=0.4,0 anchorMax=0.5,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip5
            component RectTransform anchorMin=0.5,0 anchorMax=0.6,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip6
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip7
            component RectTransform anchorMin=0.7,0 anchorMax=0.8,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip8
            component RectTransform anchorMin=0.8,0 anchorMax=0.9,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip9
            component RectTransform anchorMin=0.9,0 anchorMax=1.0,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
        object GoalsCaption
          component RectTransform anchorMin=0.33,0.5 anchorMax=0.49,1 sizeDelta=0,0
          component UiText text="@Menus/Goals" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Goals
          component RectTransform anchorMin=0.33,0 anchorMax=0.49,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
        object ScoreCaption
          component RectTransform anchorMin=0.50,0.5 anchorMax=0.66,1 sizeDelta=0,0
          component UiText text="@Menus/Best Score" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Score
          component RectTransform anchorMin=0.50,0 anchorMax=0.66,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
        object ComboCaption
          component RectTransform anchorMin=0.67,0.5 anchorMax=0.83,1 sizeDelta=0,0
          component UiText text="@Menus/Best Combo" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Combo
          component RectTransform anchorMin=0.67,0 anchorMax=0.83,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Endless
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-88 sizeDelta=-32,64
        object Title
          component RectTransform anchorMin=0,0.5 anchorMax=0.3,1 sizeDelta=0,0
          component UiText text="Endless: 0%" fontSize=26 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
        object Pips
          component RectTransform anchorMin=0,0 anchorMax=0.3,0.45 sizeDelta=0,0
          object Pip0
            component RectTransform anchorMin=0.0,0 anchorMax=0.1,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip1
            component RectTransform anchorMin=0.1,0 anchorMax=0.2,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip2
            component RectTransform anchorMin=0.2,0 anchorMax=0.3,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip3
            component RectTransform anchorMin=0.3,0 anchorMax=0.4,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip4
            component RectTransform anchorMin=0.4,0 anchorMax=0.5,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip5
            component RectTransform anchorMin=0.5,0 anchorMax=0.6,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip6
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip7
            component RectTransform anchorMin=0.7,0 anchorMax=0.8,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip8
            component RectTransform anchorMin=0.8,0 anchorMax=0.9,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip9
            component RectTransform anchorMin=0.9,0 anchorMax=1.0,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
        object GoalsCaption
          component RectTransform anchorMin=0.33,0.5 anchorMax=0.49,1 sizeDelta=0,0
          component UiText text="@Menus/Goals" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Goals
          component RectTransform anchorMin=0.33,0 anchorMax=0.49,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
        object ScoreCaption
          component RectTransform anchorMin=0.50,0.5 anchorMax=0.66,1 sizeDelta=0,0
          component UiText text="@Menus/Best Score" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Score
          component RectTransform anchorMin=0.50,0 anchorMax=0.66,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
        object ComboCaption
          component RectTransform anchorMin=0.67,0.5 anchorMax=0.83,1 sizeDelta=0,0
          component UiText text="@Menus/Best Combo" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Combo
          component RectTransform anchorMin=0.67,0 anchorMax=0.83,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
        object DistanceCaption
          component RectTransform anchorMin=0.84,0.5 anchorMax=1.00,1 sizeDelta=0,0
          component UiText text="@Menus/Best Distance" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Distance
          component RectTransform anchorMin=0.84,0 anchorMax=1.00,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Tricks
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-160 sizeDelta=-32,64
        object Title
          component RectTransform anchorMin=0,0.5 anchorMax=0.3,1 sizeDelta=0,0
          component UiText text="Trick Upgrades: 0%" fontSize=26 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
        object Pips
          component RectTransform anchorMin=0,0 anchorMax=0.3,0.45 sizeDelta=0,0
          object Pip0
            component RectTransform anchorMin=0.0,0 anchorMax=0.1,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip1
            component RectTransform anchorMin=0.1,0 anchorMax=0.2,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip2
            component RectTransform anchorMin=0.2,0 anchorMax=0.3,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip3
            component RectTransform anchorMin=0.3,0 anchorMax=0.4,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip4
            component RectTransform anchorMin=0.4,0 anchorMax=0.5,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip5
            component RectTransform anchorMin=0.5,0 anchorMax=0.6,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip6
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip7
            component RectTransform anchorMin=0.7,0 anchorMax=0.8,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip8
            component RectTransform anchorMin=0.8,0 anchorMax=0.9,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip9
            component RectTransform anchorMin=0.9,0 anchorMax=1.0,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
        object ProgressCaption
          component RectTransform anchorMin=0.33,0.5 anchorMax=0.49,1 sizeDelta=0,0
          component UiText text="@Menus/Owned" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Progress
          component RectTransform anchorMin=0.33,0 anchorMax=0.49,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Perks
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-232 sizeDelta=-32,64
        object Title
          component RectTransform anchorMin=0,0.5 anchorMax=0.3,1 sizeDelta=0,0
          component UiText text="Perk Upgrades: 0%" fontSize=26 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
        object Pips
          component RectTransform anchorMin=0,0 anchorMax=0.3,0.45 sizeDelta=0,0
          object Pip0
            component RectTransform anchorMin=0.0,0 anchorMax=0.1,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip1
            component RectTransform anchorMin=0.1,0 anchorMax=0.2,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip2
            component RectTransform anchorMin=0.2,0 anchorMax=0.3,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip3
            component RectTransform anchorMin=0.3,0 anchorMax=0.4,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip4
            component RectTransform anchorMin=0.4,0 anchorMax=0.5,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip5
            component RectTransform anchorMin=0.5,0 anchorMax=0.6,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip6
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip7
            component RectTransform anchorMin=0.7,0 anchorMax=0.8,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip8
            component RectTransform anchorMin=0.8,0 anchorMax=0.9,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip9
            component RectTransform anchorMin=0.9,0 anchorMax=1.0,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
        object ProgressCaption
          component RectTransform anchorMin=0.33,0.5 anchorMax=0.49,1 sizeDelta=0,0
          component UiText text="@Menus/Owned" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Progress
          component RectTransform anchorMin=0.33,0 anchorMax=0.49,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Gear
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-304 sizeDelta=-32,64
        object Title
          component RectTransform anchorMin=0,0.5 anchorMax=0.3,1 sizeDelta=0,0
          component UiText text="Clothes & Gear: 0%" fontSize=26 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
        object Pips
          component RectTransform anchorMin=0,0 anchorMax=0.3,0.45 sizeDelta=0,0
          object Pip0
            component RectTransform anchorMin=0.0,0 anchorMax=0.1,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip1
            component RectTransform anchorMin=0.1,0 anchorMax=0.2,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip2
            component RectTransform anchorMin=0.2,0 anchorMax=0.3,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip3
            component RectTransform anchorMin=0.3,0 anchorMax=0.4,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip4
            component RectTransform anchorMin=0.4,0 anchorMax=0.5,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip5
            component RectTransform anchorMin=0.5,0 anchorMax=0.6,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip6
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip7
            component RectTransform anchorMin=0.7,0 anchorMax=0.8,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip8
            component RectTransform anchorMin=0.8,0 anchorMax=0.9,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip9
            component RectTransform anchorMin=0.9,0 anchorMax=1.0,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
        object ProgressCaption
          component RectTransform anchorMin=0.33,0.5 anchorMax=0.49,1 sizeDelta=0,0
          component UiText text="@Menus/Owned" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Progress
          component RectTransform anchorMin=0.33,0 anchorMax=0.49,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object Gaps
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-376 sizeDelta=-32,64
        object Title
          component RectTransform anchorMin=0,0.5 anchorMax=0.3,1 sizeDelta=0,0
          component UiText text="Gaps Found: 0%" fontSize=26 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
        object Pips
          component RectTransform anchorMin=0,0 anchorMax=0.3,0.45 sizeDelta=0,0
          object Pip0
            component RectTransform anchorMin=0.0,0 anchorMax=0.1,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip1
            component RectTransform anchorMin=0.1,0 anchorMax=0.2,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip2
            component RectTransform anchorMin=0.2,0 anchorMax=0.3,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip3
            component RectTransform anchorMin=0.3,0 anchorMax=0.4,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip4
            component RectTransform anchorMin=0.4,0 anchorMax=0.5,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip5
            component RectTransform anchorMin=0.5,0 anchorMax=0.6,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip6
            component RectTransform anchorMin=0.6,0 anchorMax=0.7,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip7
            component RectTransform anchorMin=0.7,0 anchorMax=0.8,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip8
            component RectTransform anchorMin=0.8,0 anchorMax=0.9,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
          object Pip9
            component RectTransform anchorMin=0.9,0 anchorMax=1.0,1 sizeDelta=-6,0
            component UiImage color=#3A4250FF raycastTarget=false plain=bar
        object ProgressCaption
          component RectTransform anchorMin=0.33,0.5 anchorMax=0.49,1 sizeDelta=0,0
          component UiText text="@Menus/Found" fontSize=18 minFontSize=12 color=#9AA3AEFF wrap=false
        object Progress
          component RectTransform anchorMin=0.33,0 anchorMax=0.49,0.5 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Achievements active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiImage sprite=UI/panel color=#101418D0
      object View
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-16,-16
        component UiScrollRect content=@Panels/Achievements/View/Content viewport=@Panels/Achievements/View
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,2240
          object Goals
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object DailyChallenge
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-70 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object GapsAchievement
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-140 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object RampsSmashed
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-210 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object CamerasSmashed
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-280 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object DonutsSmashed
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-350 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object GratesSmashed
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-420 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object PedestriansStoked
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-490 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object BirdsStartled
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-560 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Ollies
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-630 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Wallplants
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-700 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object VertAirs
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-770 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Transfers
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-840 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Spins
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-910 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Flips
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-980 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Rolls
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1050 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Fliptricks
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1120 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Manuals
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1190 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object ManualDistance
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1260 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object NoseManuals
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1330 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object NoseManualDistance
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1400 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Grinds
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1470 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object GrindDistance
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1540 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Slides
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1610 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object SlideDistance
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1680 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Grabs
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1750 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Bails
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1820 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object EpicCrates
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1890 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object RareCrates
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-1960 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object CommonCrates
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-2030 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Drinks
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-2100 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
          object Coins
            component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-2170 sizeDelta=0,64
            object Name
              component RectTransform anchorMin=0,0 anchorMax=0.34,1 sizeDelta=-12,0
              component UiText text="" fontSize=24 color=#FFFFFFFF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
            object Steps
              component RectTransform anchorMin=0.34,0 anchorMax=1,1 sizeDelta=0,0
              object Step0
                component RectTransform anchorMin=0.0,0.5 anchorMax=0.1,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step1
                component RectTransform anchorMin=0.1,0.5 anchorMax=0.2,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step2
                component RectTransform anchorMin=0.2,0.5 anchorMax=0.3,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step3
                component RectTransform anchorMin=0.3,0.5 anchorMax=0.4,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step4
                component RectTransform anchorMin=0.4,0.5 anchorMax=0.5,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step5
                component RectTransform anchorMin=0.5,0.5 anchorMax=0.6,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step6
                component RectTransform anchorMin=0.6,0.5 anchorMax=0.7,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step7
                component RectTransform anchorMin=0.7,0.5 anchorMax=0.8,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step8
                component RectTransform anchorMin=0.8,0.5 anchorMax=0.9,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object Step9
                component RectTransform anchorMin=0.9,0.5 anchorMax=1.0,1 sizeDelta=-6,-4
                component UiImage color=#3A4250FF raycastTarget=false plain=bar
              object StepLabel0
                component RectTransform anchorMin=0.0,0 anchorMax=0.1,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel1
                component RectTransform anchorMin=0.1,0 anchorMax=0.2,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel2
                component RectTransform anchorMin=0.2,0 anchorMax=0.3,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel3
                component RectTransform anchorMin=0.3,0 anchorMax=0.4,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel4
                component RectTransform anchorMin=0.4,0 anchorMax=0.5,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel5
                component RectTransform anchorMin=0.5,0 anchorMax=0.6,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel6
                component RectTransform anchorMin=0.6,0 anchorMax=0.7,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel7
                component RectTransform anchorMin=0.7,0 anchorMax=0.8,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel8
                component RectTransform anchorMin=0.8,0 anchorMax=0.9,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
              object StepLabel9
                component RectTransform anchorMin=0.9,0 anchorMax=1.0,0.5 sizeDelta=0,0
                component UiText text="" fontSize=18 color=#9AA3AEFF wrap=false
    object Leaderboards active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiImage sprite=UI/panel color=#101418D0 raycastTarget=false
      object Boards
        component RectTransform anchorMin=0,1 anchorMax=0.3,1 pivot=0,1 anchoredPosition=16,-16 sizeDelta=0,260
        object Board0
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=0,56
          component UiImage sprite=UI/button color=#6B7480FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Combo" fontSize=22 minFontSize=14 color=#101418FF font=DejaVuSans-Bold wrap=false
        object Board1
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-64 sizeDelta=0,56
          component UiImage sprite=UI/button color=#6B7480FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Goals" fontSize=22 minFontSize=14 color=#101418FF font=DejaVuSans-Bold wrap=false
        object Board2
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-128 sizeDelta=0,56
          component UiImage sprite=UI/button color=#6B7480FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Daily Challenges" fontSize=22 minFontSize=14 color=#101418FF font=DejaVuSans-Bold wrap=false
        object Board3
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-192 sizeDelta=0,56
          component UiImage sprite=UI/button color=#6B7480FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Crates" fontSize=22 minFontSize=14 color=#101418FF font=DejaVuSans-Bold wrap=false
      object Spans
        component RectTransform anchorMin=0,0 anchorMax=0.3,0 pivot=0,0 anchoredPosition=16,16 sizeDelta=0,184
        object Span0
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,0 sizeDelta=0,56
          component UiImage sprite=UI/button color=#6B7480FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/Today" fontSize=22 minFontSize=14 color=#101418FF font=DejaVuSans-Bold wrap=false
        object Span1
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-64 sizeDelta=0,56
          component UiImage sprite=UI/button color=#6B7480FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/This Week" fontSize=22 minFontSize=14 color=#101418FF font=DejaVuSans-Bold wrap=false
        object Span2
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-128 sizeDelta=0,56
          component UiImage sprite=UI/button color=#6B7480FF
          component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
          object Label
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="@Menus/All Time" fontSize=22 minFontSize=14 color=#101418FF font=DejaVuSans-Bold wrap=false
      object Me
        component RectTransform anchorMin=0.33,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-12 sizeDelta=-20,40
        object Name
          component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
          component UiText text="(-) Me:" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
        object Score
          component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="0" fontSize=24 color=#FFE066FF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
      object Rows
        component RectTransform anchorMin=0.33,0 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-56 sizeDelta=-20,-130
        object Row0
          component RectTransform anchorMin=0,0.9 anchorMax=1,1.0 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row1
          component RectTransform anchorMin=0,0.8 anchorMax=1,0.9 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row2
          component RectTransform anchorMin=0,0.7 anchorMax=1,0.8 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row3
          component RectTransform anchorMin=0,0.6 anchorMax=1,0.7 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row4
          component RectTransform anchorMin=0,0.5 anchorMax=1,0.6 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row5
          component RectTransform anchorMin=0,0.4 anchorMax=1,0.5 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row6
          component RectTransform anchorMin=0,0.3 anchorMax=1,0.4 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row7
          component RectTransform anchorMin=0,0.2 anchorMax=1,0.3 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row8
          component RectTransform anchorMin=0,0.1 anchorMax=1,0.2 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
        object Row9
          component RectTransform anchorMin=0,0.0 anchorMax=1,0.1 sizeDelta=0,-4
          object Mine active=false
            component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
            component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
          object Name
            component RectTransform anchorMin=0,0 anchorMax=0.7,1 sizeDelta=0,0
            component UiText text="---" fontSize=22 color=#FFFFFFFF alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
          object Score
            component RectTransform anchorMin=0.7,0 anchorMax=1,1 sizeDelta=0,0
            component UiText text="0" fontSize=22 color=#FFFFFFFF font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
      object ServiceBoards
        component RectTransform anchorMin=0.33,0 anchorMax=0.66,0 pivot=0.5,0 anchoredPosition=0,12 sizeDelta=-20,52
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/All Leaderboards" fontSize=22 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object ServiceAchievements
        component RectTransform anchorMin=0.67,0 anchorMax=1.00,0 pivot=0.5,0 anchoredPosition=0,12 sizeDelta=-20,52
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/All Achievements" fontSize=22 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Gaps active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiImage sprite=UI/panel color=#101418D0
      object MostFirst
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-16,-16 sizeDelta=220,56
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Most First" fontSize=22 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object FewestFirst
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-16,-80 sizeDelta=220,56
        component UiImage sprite=UI/button color=#3FB8FFFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="@Menus/Fewest First" fontSize=22 minFontSize=14 color=#FFFFFFFF font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
      object View
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=-280,-32
        component UiScrollRect content=@Panels/Gaps/View/Content viewport=@Panels/Gaps/View
        object Content
          component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,0
