# The header bar across the top of every page, inside the safe area. Left:
# back, back-and-play and pause buttons, the location icon and the page
# title; right: coins, drinks and gems with their portion bars, the endless
# checks, the progression level, the settings button and the cloud-save
# indicator. The run's score and distance sit under the bar on the left.
object Header active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuHeader
    panelCloudActivity=@Bar/CloudActivity
    imgCloudActivity=@Bar/CloudActivity
    cloudActivitySaving=#FFD933FF
    cloudActivitySuccess=#4DE64DFF
    cloudActivityFailed=#F24033FF
    panelScore=@ScorePanel
    Score=@ScorePanel/Score
    Distance=@ScorePanel/Distance
    panelEndlessChecks=@Bar/EndlessChecks
    txtLevel=@Bar/Level
    txtTokens=@Bar/EndlessChecks/Tokens
    txtCoins=@Bar/Coins/Amount
    txtDrinks=@Bar/Drinks/Amount
    CoinPalletPortion=@Bar/Coins/Portion/Fill
    DrinkPalletPortion=@Bar/Drinks/Portion/Fill
    GemPortion=@Bar/Gems/Portion/Fill
    imgGems=@Bar/Gems/Icon
    txtGems=@Bar/Gems/Amount
    panelBack=@Bar/Back
    panelBackPlay=@Bar/BackPlay
    panelPause=@Bar/Pause
    panelSettings=@Bar/Settings
    imgMenu=@Bar/Location/Menu
    imgStreets=@Bar/Location/Streets
    imgSubways=@Bar/Location/Subways
    imgRooftops=@Bar/Location/Rooftops
    txtMenuTitle=@Bar/Title
  object Bar
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 sizeDelta=0,96
    component UiImage color=#1B243099 raycastTarget=false plain=backdrop
    object Back active=false
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=88,88
      component UiImage sprite=UI/button color=#3FB8FFFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-20,-20
        component UiImage sprite=UI/back raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="<" fontSize=44 font=DejaVuSans-Bold color=#101418FF
    object BackPlay active=false
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=88,88
      component UiImage sprite=UI/button color=#4DE64DFF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-20,-20
        component UiImage sprite=UI/play raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text=">" fontSize=44 font=DejaVuSans-Bold color=#101418FF
    object Pause active=false
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=88,88
      component UiImage sprite=UI/button color=#FFD933FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-20,-20
        component UiImage sprite=UI/pause raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="II" fontSize=36 font=DejaVuSans-Bold color=#101418FF
    object Location
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=104,0 sizeDelta=64,64
      object Menu active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/home color=#FFFFFFFF raycastTarget=false
      object Streets active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/streets color=#FFFFFFFF raycastTarget=false
      object Subways active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/subways color=#FFFFFFFF raycastTarget=false
      object Rooftops active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiImage sprite=UI/rooftops color=#FFFFFFFF raycastTarget=false
    # The title ends where the coins begin: a long title shrinks rather than run under them.
    object Title
      component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=180,0 sizeDelta=-1012,0
      component UiText text="" fontSize=38 minFontSize=24 font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
    object Coins
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-558,0 sizeDelta=150,72
      object Icon
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 sizeDelta=40,40
        component UiImage sprite=UI/coin color=#FFFFFFFF raycastTarget=false
      object Amount
        component RectTransform anchorMin=0,0.35 anchorMax=1,1 sizeDelta=-48,0 pivot=1,0.5
        component UiText text="0" fontSize=30 font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
      object Portion
        component RectTransform anchorMin=0,0 anchorMax=1,0.25 pivot=1,0 sizeDelta=-48,0
        component UiImage color=#00000080 raycastTarget=false plain=bar
        object Fill
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#FFD933FF fillMethod=horizontal fillAmount=0 raycastTarget=false plain=fill
    object Drinks
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-412,0 sizeDelta=140,72
      object Icon
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 sizeDelta=40,40
        component UiImage sprite=UI/drink color=#FFFFFFFF raycastTarget=false
      object Amount
        component RectTransform anchorMin=0,0.35 anchorMax=1,1 sizeDelta=-48,0 pivot=1,0.5
        component UiText text="0" fontSize=30 font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
      object Portion
        component RectTransform anchorMin=0,0 anchorMax=1,0.25 pivot=1,0 sizeDelta=-48,0
        component UiImage color=#00000080 raycastTarget=false plain=bar
        object Fill
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#4DE6E6FF fillMethod=horizontal fillAmount=0 raycastTarget=false plain=fill
    object Gems
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-266,0 sizeDelta=140,72
      object Icon
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 sizeDelta=40,40
        component UiImage sprite=UI/gem color=#FFFFFFFF raycastTarget=false
      object Amount
        component RectTransform anchorMin=0,0.35 anchorMax=1,1 sizeDelta=-48,0 pivot=1,0.5
        component UiText text="0" fontSize=30 font=DejaVuSans-Bold alignment=right wrap=false outlineColor=#000000B0 outlineWidth=2
      object Portion
        component RectTransform anchorMin=0,0 anchorMax=1,0.25 pivot=1,0 sizeDelta=-48,0
        component UiImage color=#00000080 raycastTarget=false plain=bar
        object Fill
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiImage color=#D94DF2FF fillMethod=horizontal fillAmount=0 raycastTarget=false plain=fill
    object EndlessChecks active=false
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-714,0 sizeDelta=110,64
      component UiImage sprite=UI/pill color=#00000060 raycastTarget=false
      object Tokens
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="0/5" fontSize=28 font=DejaVuSans-Bold wrap=false outlineColor=#000000B0 outlineWidth=2
    object Level
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-170,0 sizeDelta=90,64
      component UiText text="0%" fontSize=26 font=DejaVuSans-Bold wrap=false color=#FFD933FF outlineColor=#000000B0 outlineWidth=2
    object Settings active=false
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-76,0 sizeDelta=88,88
      component UiImage sprite=UI/button color=#5A6B80FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-20,-20
        component UiImage sprite=UI/settings raycastTarget=false
      object Label active=false
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="=" fontSize=44 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object CloudActivity active=false
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-12,0 sizeDelta=56,56
      component UiImage sprite=UI/cloud color=#FFFFFFFF raycastTarget=false
  object ScorePanel active=false
    component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=24,-104 sizeDelta=420,90
    object Score
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 sizeDelta=0,48
      component UiText fontSize=36 font=DejaVuSans-Bold alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
    object Distance
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0,1 anchoredPosition=0,-50 sizeDelta=0,36
      component UiText fontSize=28 alignment=left wrap=false outlineColor=#000000B0 outlineWidth=2
