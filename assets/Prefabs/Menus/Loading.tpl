# The loading page: where the run goes, a tip, the double-coin event, the
# records, the day's top combos, and a spinner while the level loads.
object Loading active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEntryLoading IncludeBackdrop=true
    LoadingImage=@Spinner
    LoadingText=@LoadingText
    LocationText=@LocationText
    TipText=@TipText
    SessionPanel=@SessionPanel
    SessionTipText=@SessionPanel/Tip
    DCDayPanel=@DCDayPanel
    DCDaySoon=@DCDayPanel/Soon
    DCDayToday=@DCDayPanel/Today
    RecordsPanel=@Records
    HighScore=@Records/Score
    HighCombo=@Records/Combo
    RecordsDistancePanel=@Records/DistancePanel
    HighDistance=@Records/DistancePanel/Distance
    SocialLeaderboardNameTexts=[@Leaderboard/Row0/Name @Leaderboard/Row1/Name @Leaderboard/Row2/Name @Leaderboard/Row3/Name @Leaderboard/Row4/Name @Leaderboard/Row5/Name @Leaderboard/Row6/Name @Leaderboard/Row7/Name @Leaderboard/Row8/Name @Leaderboard/Row9/Name]
    SocialLeaderboardScoreTexts=[@Leaderboard/Row0/Score @Leaderboard/Row1/Score @Leaderboard/Row2/Score @Leaderboard/Row3/Score @Leaderboard/Row4/Score @Leaderboard/Row5/Score @Leaderboard/Row6/Score @Leaderboard/Row7/Score @Leaderboard/Row8/Score @Leaderboard/Row9/Score]
    SocialLeaderboardIndicators=[@Leaderboard/Row0/Me @Leaderboard/Row1/Me @Leaderboard/Row2/Me @Leaderboard/Row3/Me @Leaderboard/Row4/Me @Leaderboard/Row5/Me @Leaderboard/Row6/Me @Leaderboard/Row7/Me @Leaderboard/Row8/Me @Leaderboard/Row9/Me]
  object LocationText
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-60 sizeDelta=-80,70
    component UiText text="" fontSize=44
  object LoadingText
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-140,40 sizeDelta=400,60
    component UiText text="" fontSize=32
  object Spinner
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=0.5,0.5 anchoredPosition=-80,70 sizeDelta=64,64
    component UiImage sprite=UI/spinner color=#FFFFFFFF
  object TipText
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,140 sizeDelta=-160,90
    component UiText text="" fontSize=28
  object SessionPanel active=false
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,130 sizeDelta=900,110
    component UiImage sprite=UI/panel color=#101418C0
    object Tip
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-30,-20
      component UiText text="@Menus/Session: complete the goals before the clock runs out" fontSize=28 minFontSize=18
  object DCDayPanel active=false
    component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=40,-150 sizeDelta=380,70
    component UiImage color=#F2C230E0 plain=backdrop
    object Soon active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Double coins soon!" fontSize=28 minFontSize=18
    object Today active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Double coins today!" fontSize=28 minFontSize=18
  object Records active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=520,220
    component UiImage sprite=UI/panel color=#101418C0
    object Score
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-20 sizeDelta=-40,56
      component UiText text="" fontSize=36
      object Icon
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=24,0 sizeDelta=44,44
        component UiImage sprite=UI/goal_score raycastTarget=false
    object Combo
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-80 sizeDelta=-40,56
      component UiText text="" fontSize=36
      object Icon
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=24,0 sizeDelta=44,44
        component UiImage sprite=UI/goal_combo raycastTarget=false
    object DistancePanel active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-140 sizeDelta=-40,56
      object Icon
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=24,0 sizeDelta=44,44
        component UiImage sprite=UI/goal_finish raycastTarget=false
      object Distance
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=36
  object Leaderboard
    component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=24,240 sizeDelta=340,262
    component UiImage sprite=UI/panel color=#101418C0 raycastTarget=false
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-4 sizeDelta=0,26
      component UiText text="@Menus/Today's Top Combos" fontSize=18 minFontSize=12 font=DejaVuSans-Bold color=#FFFFFFFF wrap=false
    object Row0
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-32 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row1
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-55 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row2
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-78 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row3
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-101 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row4
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-124 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row5
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-147 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row6
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-170 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row7
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-193 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row8
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-216 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
    object Row9
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-239 sizeDelta=-12,22
      object Me active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage color=#3FB8FF60 raycastTarget=false plain=bar
      object Name
        component RectTransform anchorMin=0,0 anchorMax=0.68,1 sizeDelta=0,0
        component UiText text="---" fontSize=17 color=#FFFFFFFF wrap=false
      object Score
        component RectTransform anchorMin=0.68,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0" fontSize=17 color=#FFD933FF wrap=false
