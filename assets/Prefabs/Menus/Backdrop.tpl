# The full-screen backdrop behind the pages that ask for it: the dark panel
# colour with a lighter band where the header sits.
object Backdrop active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component UiImage color=#101820F0 raycastTarget=true plain=backdrop
  object Band
    component RectTransform anchorMin=0,0.82 anchorMax=1,1 sizeDelta=0,0
    component UiImage color=#1B2430FF raycastTarget=false plain=bar
