# The loading page: where the run goes, a tip, the double-coin event, the
# records, and a spinner while the level loads.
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
  object LocationText
    component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-60 sizeDelta=-80,70
    component UiText text="" fontSize=44
  object LoadingText
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-140,40 sizeDelta=400,60
    component UiText text="" fontSize=32
  object Spinner
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=0.5,0.5 anchoredPosition=-80,70 sizeDelta=64,64
    component UiImage color=#3FB8FFFF
  object TipText
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,140 sizeDelta=-160,90
    component UiText text="" fontSize=28
  object SessionPanel active=false
    component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,130 sizeDelta=900,110
    component UiImage color=#101418C0
    object Tip
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-30,-20
      component UiText text="Session: complete the goals before the clock runs out" fontSize=28
  object DCDayPanel active=false
    component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=40,-150 sizeDelta=380,70
    component UiImage color=#F2C230E0
    object Soon active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="Double coins soon!" fontSize=28
    object Today active=false
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="Double coins today!" fontSize=28
  object Records active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=520,220
    component UiImage color=#101418C0
    object Score
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-20 sizeDelta=-40,56
      component UiText text="" fontSize=36
    object Combo
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-80 sizeDelta=-40,56
      component UiText text="" fontSize=36
    object DistancePanel active=false
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-140 sizeDelta=-40,56
      object Distance
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="" fontSize=36
