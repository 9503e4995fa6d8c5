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
  object CloudActivity active=false
    component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 sizeDelta=64,64
    component UiImage color=#FFFFFFFF
