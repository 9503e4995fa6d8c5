# What each crate rarity can hold.
object CrateRewards active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuCrateRewards includeBackdrop=true CommonCrateImage=@Common RareCrateImage=@Rare EpicCrateImage=@Epic
  object Common active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=900,360
    component UiImage sprite=UI/panel color=#101418D0
    object Picture
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=30,0 sizeDelta=200,200
      component UiImage sprite=UI/crate_common color=#FFFFFFFF
    object Holds
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=130,0 sizeDelta=-320,-40
      component UiText text="@Menus/Common crate holds" fontSize=34 minFontSize=22 font=DejaVuSans alignment=left
  object Rare active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=900,360
    component UiImage sprite=UI/panel color=#101418D0
    object Picture
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=30,0 sizeDelta=200,200
      component UiImage sprite=UI/crate_rare color=#FFFFFFFF
    object Holds
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=130,0 sizeDelta=-320,-40
      component UiText text="@Menus/Rare crate holds" fontSize=34 minFontSize=22 font=DejaVuSans alignment=left
  object Epic active=false
    component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 anchoredPosition=0,0 sizeDelta=900,360
    component UiImage sprite=UI/panel color=#101418D0
    object Picture
      component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=30,0 sizeDelta=200,200
      component UiImage sprite=UI/crate_epic color=#FFFFFFFF
    object Holds
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=130,0 sizeDelta=-320,-40
      component UiText text="@Menus/Epic crate holds" fontSize=34 minFontSize=22 font=DejaVuSans alignment=left
