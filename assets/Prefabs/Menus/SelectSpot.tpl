# Spot selection: the career's cities as tabs, each with its page of spot
# buttons (Prefabs/Menus/SpotButton), made when the menus start.
object SelectSpot active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEntrySpot IncludeBackdrop=true
    SelectedCitySprite=UI/tab
    UnselectedCitySprite=UI/tab
    FinishLineSprite=UI/goal_finish
    SessionSprite=UI/timer
    pfbSpotButton=Prefabs/Menus/SpotButton
    CityButtonImages=[@CityTab0 @CityTab1 @CityTab2 @CityTab3]
    CityButtonTexts=[@CityTab0/Name @CityTab1/Name @CityTab2/Name @CityTab3/Name]
    CityButtonLocks=[@CityTab0/Lock @CityTab1/Lock @CityTab2/Lock @CityTab3/Lock]
    CityButtonChecksPanels=[@CityTab0/Checks @CityTab1/Checks @CityTab2/Checks @CityTab3/Checks]
    CityButtonChecksTexts=[@CityTab0/Checks/Text @CityTab1/Checks/Text @CityTab2/Checks/Text @CityTab3/Checks/Text]
    CityMenus=[@City0 @City1 @City2 @City3]
    CityContentPanels=[@City0/Content @City1/Content @City2/Content @City3/Content]
  object CityTab0
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=-450,-130 sizeDelta=280,88
    component UiImage sprite=UI/button color=#2A3440FF
    component UiButton
    object Name
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="" fontSize=30
    object Lock active=false
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,-20
      component UiImage sprite=UI/lock color=#FFFFFFFF
    object Checks active=false
      component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,0.5 anchoredPosition=0,0 sizeDelta=90,40
      component UiImage sprite=UI/pill color=#F2C230FF
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=24
  object CityTab1
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=-150,-130 sizeDelta=280,88
    component UiImage sprite=UI/button color=#2A3440FF
    component UiButton
    object Name
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="" fontSize=30
    object Lock active=false
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,-20
      component UiImage sprite=UI/lock color=#FFFFFFFF
    object Checks active=false
      component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,0.5 anchoredPosition=0,0 sizeDelta=90,40
      component UiImage sprite=UI/pill color=#F2C230FF
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=24
  object CityTab2
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=150,-130 sizeDelta=280,88
    component UiImage sprite=UI/button color=#2A3440FF
    component UiButton
    object Name
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="" fontSize=30
    object Lock active=false
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,-20
      component UiImage sprite=UI/lock color=#FFFFFFFF
    object Checks active=false
      component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,0.5 anchoredPosition=0,0 sizeDelta=90,40
      component UiImage sprite=UI/pill color=#F2C230FF
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=24
  object CityTab3
    component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=450,-130 sizeDelta=280,88
    component UiImage sprite=UI/button color=#2A3440FF
    component UiButton
    object Name
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="" fontSize=30
    object Lock active=false
      component RectTransform anchorMin=0,0 anchorMax=0,1 pivot=0,0.5 anchoredPosition=8,0 sizeDelta=40,-20
      component UiImage sprite=UI/lock color=#FFFFFFFF
    object Checks active=false
      component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,0.5 anchoredPosition=0,0 sizeDelta=90,40
      component UiImage sprite=UI/pill color=#F2C230FF
      object Text
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=24
  object City0 active=false
    component UiScrollRect content=@City0/Content horizontal=true vertical=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-80,-270 anchoredPosition=0,-95
    object Content
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
  object City1 active=false
    component UiScrollRect content=@City1/Content horizontal=true vertical=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-80,-270 anchoredPosition=0,-95
    object Content
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
  object City2 active=false
    component UiScrollRect content=@City2/Content horizontal=true vertical=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-80,-270 anchoredPosition=0,-95
    object Content
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
  object City3 active=false
    component UiScrollRect content=@City3/Content horizontal=true vertical=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-80,-270 anchoredPosition=0,-95
    object Content
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
