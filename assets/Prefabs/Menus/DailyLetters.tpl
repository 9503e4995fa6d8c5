# The daily challenge's letters, one label each in their order.
object DailyLetters
  component RectTransform anchorMin=0,0 anchorMax=1,1
  object LetterS
    component RectTransform anchorMin=0.0,0 anchorMax=0.2,1 sizeDelta=-10,0
    component UiImage color=#1B2430F0 raycastTarget=false
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="S" fontSize=56 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
  object LetterK
    component RectTransform anchorMin=0.2,0 anchorMax=0.4,1 sizeDelta=-10,0
    component UiImage color=#1B2430F0 raycastTarget=false
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="K" fontSize=56 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
  object LetterA
    component RectTransform anchorMin=0.4,0 anchorMax=0.6000000000000001,1 sizeDelta=-10,0
    component UiImage color=#1B2430F0 raycastTarget=false
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="A" fontSize=56 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
  object LetterT
    component RectTransform anchorMin=0.6000000000000001,0 anchorMax=0.8,1 sizeDelta=-10,0
    component UiImage color=#1B2430F0 raycastTarget=false
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="T" fontSize=56 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
  object LetterE
    component RectTransform anchorMin=0.8,0 anchorMax=1.0,1 sizeDelta=-10,0
    component UiImage color=#1B2430F0 raycastTarget=false
    object Label
      component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
      component UiText text="E" fontSize=56 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
