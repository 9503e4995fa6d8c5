# The page of the run statistics sheet: its screen's widgets come with it.
# Until then: a title, the bail sheet's continue and the pause's resume.
object RunStats active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuRunStats IncludeBackdrop=true
    TitleText=@Sheet/Title
    ContinueButton=@Sheet/Continue
    ResumeButton=@Sheet/Resume
    NextButton=@Sheet/Next
  object Sheet
    component RectTransform sizeDelta=700,360
    component UiImage color=#101418E0
    object Title
      component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-30 sizeDelta=-40,100
      component UiText text="" fontSize=40
    object Continue active=false
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=1,0 anchoredPosition=-10,50 sizeDelta=300,96
      component UiImage color=#3FB8FFFF
      component UiButton
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Continue" fontSize=34
    object Resume active=false
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,50 sizeDelta=360,96
      component UiImage color=#3FB8FFFF
      component UiButton
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Resume" fontSize=34
    object Next active=false
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0,0 anchoredPosition=10,50 sizeDelta=300,96
      component UiImage color=#4DE64DFF
      component UiButton
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="Next" fontSize=34
