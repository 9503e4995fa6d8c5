# The career intro cameras: the shot's caption, next and skip.
object CareerCameras active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEntryCareerCameras
    SessionPanel=@SessionPanel
    ShotPanel=@ShotPanel
    ShotText=@ShotPanel/Text
    SkipPanel=@Skip
    NextButton=@Next
  object SessionPanel active=false
    component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=40,-40 sizeDelta=260,60
    component UiImage sprite=UI/panel color=#F2C230E0
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Session" fontSize=30 minFontSize=20
  object ShotPanel active=false
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,60 sizeDelta=-240,110
    component UiImage sprite=UI/panel color=#101418C0
    object Text
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-30,-20
      component UiText text="" fontSize=36
  object Skip
    component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-40,-40 sizeDelta=200,88
    component UiImage sprite=UI/button color=#3FB8FFFF
    component UiButton
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Skip" fontSize=32 minFontSize=21
  object Next active=false
    component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-40,200 sizeDelta=200,88
    component UiImage sprite=UI/button color=#3FB8FFFF
    component UiButton
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="@Menus/Next" fontSize=32 minFontSize=21
