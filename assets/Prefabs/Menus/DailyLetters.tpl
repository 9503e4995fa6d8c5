# The daily challenge's five letters, as the main menu shows them.
object DailyLetters
  component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
  object LetterS
    component RectTransform anchorMin=0.0,0 anchorMax=0.2,1 sizeDelta=0,0
    component UiText text="S" fontSize=40 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
  object LetterK
    component RectTransform anchorMin=0.2,0 anchorMax=0.4,1 sizeDelta=0,0
    component UiText text="K" fontSize=40 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
  object LetterA
    component RectTransform anchorMin=0.4,0 anchorMax=0.6,1 sizeDelta=0,0
    component UiText text="A" fontSize=40 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
  object LetterT
    component RectTransform anchorMin=0.6,0 anchorMax=0.8,1 sizeDelta=0,0
    component UiText text="T" fontSize=40 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
  object LetterE
    component RectTransform anchorMin=0.8,0 anchorMax=1.0,1 sizeDelta=0,0
    component UiText text="E" fontSize=40 font=DejaVuSans-Bold color=#808080FF outlineColor=#000000B0 outlineWidth=2
