# The header bar; its content comes with the menu pages. So far: the
# cloud-save indicator in the top right corner.
object Header active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuHeader
    CloudActivityPanel=@CloudActivity
    CloudActivityImage=@CloudActivity
    CloudSavingColor=#FFD933FF
    CloudSuccessColor=#4DE64DFF
    CloudFailedColor=#F24033FF
    Score=@Score
    Distance=@Distance
  object CloudActivity active=false
    component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 sizeDelta=64,64
    component UiImage color=#FFFFFFFF
  # The run's score and, in the endless mode, its distance: top left.
  object Score
    component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=24,-16 sizeDelta=400,44
    component UiText fontSize=34 alignment=left effect=outline effectColor=#000000B0 effectDistance=2,-2
  object Distance
    component RectTransform anchorMin=0,1 anchorMax=0,1 pivot=0,1 anchoredPosition=24,-58 sizeDelta=400,34
    component UiText fontSize=26 alignment=left effect=outline effectColor=#000000B0 effectDistance=2,-2
